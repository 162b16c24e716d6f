#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "support/game_host.h"

// Making small levels and playing them through the real game.

/// A level as a drawing. Rows run from the top and are separated by '/', cells by blanks. The last
/// row's first cell is (0, 0), and whatever lies outside the drawing is void. A cell has one or
/// more of these:
///
///     .  nothing         w b      a white, a black piece     *  star
///     _  void            < > ^ v  a fan blowing that way     g  green line
///     #  black hole      0 to 7   a bonus, by `eBonusType`   K  king
///     F  frozen statue
struct DrawnLevel {
    std::string drawing;
    std::optional<std::vector<sWinTypeList>> targets;  ///< without any list, half of the pieces
    std::vector<sMiddleTurnActivity>
        middle_objects;  ///< sliding lines, and fans after the drawn ones
    std::vector<sHelpHandTarget> help;

    std::string xml() const;
};

/// The one move of each of the next three levels, after which it ends.
constexpr sMove kOnlyMove{{0, 0}, {2, 0}};
/// Won with three pieces, a share of 100 and no star.
DrawnLevel wonLevel();
/// Lost with a share of 17, too little for a second chance.
DrawnLevel lostLevel();
/// Lost with a share of 37. A second chance takes one crow, and the level is lost again with 42.
DrawnLevel narrowlyLostLevel();

/// The cells up to this corner as `DrawnLevel` draws them. A stone or a crater reads as '#'.
std::string drawBoard(sGridPos top_right);

std::string levelPath(int global);
/// Lays the level over the shipped one of that global index.
void layLevel(GameHost& game, const DrawnLevel& level, int global = 0);
/// Goes straight into a level from wherever the game is, starting it if need be, and plays up to
/// the first turn.
void enterLevel(GameHost& game, int global = 0, float dt = GameHost::kFrameTime);
/// Both of the above.
void startOnLevel(GameHost& game, const DrawnLevel& level, int global = 0);

// These throw when what they wait for does not come.

/// For a level that is starting: dismisses the targets panel.
void playToFirstTurn(GameHost& game, float dt = GameHost::kFrameTime);
/// Runs until the player is to move on a board at rest (true), or the result is up (false).
bool playToNextTurn(GameHost& game, float dt = GameHost::kFrameTime);
/// Makes the first legal move at every turn until the result is up.
void playToEnd(GameHost& game, float dt = GameHost::kFrameTime);

/// The player's moves, in the order of scanning.
std::vector<sMove> legalMoves();
/// Where the player sees a cell. While the device turns, the board swings away from where its cells
/// rest.
Vec2 placeOnScreen(sGridPos cell);
/// A press and a release there, with no frame between or after them.
void tapCell(GameHost& game, sGridPos cell);
void makeMove(GameHost& game, sMove move);
