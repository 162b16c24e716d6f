#pragma once

#include <random>

#include "support/board_play.h"

// Automatic players. They only choose among the moves that the board offers and make them by
// touch; what a move does, and who wins, is up to the game.

enum class Player {
    Random,
    /// Looks one move ahead, for long runs, safe cells and the level's objectives.
    Greedy,
};

/// How a level stood when play ended.
struct GameResult {
    bool won = false;
    int stars = 0;
    int turns = 0;  ///< moves made by the player
    int share = 0;
    int points = 0;
    bool objectives_met = false;  ///< every target other than the share and the points
};

/// The longest frame that the game does not take for a stall.
constexpr float kFastFrame = 0.49F;

sMove chooseMove(Player player, std::mt19937& random);
/// Plays from the first turn to the end of play, pressing the help pages away. Uses neither the
/// bar's bonuses nor the second chance.
GameResult playOut(GameHost& game, Player player, std::mt19937& random);
/// Starts a level and plays it out. The same seed gives the same game.
GameResult playSeededGame(GameHost& game, int level, Player player, unsigned seed);
