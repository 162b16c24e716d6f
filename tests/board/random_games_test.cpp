/*
 * Plays 30 random levels with random legal moves, and checks at every turn of the player and after
 * the end that the board is consistent. A game must also end within 100 turns.
 */
#include <random>

#include "board_fixture.h"

namespace {

using RandomGames = BoardTest;

/// Every object and bonus, scattered over a board with a sliding row and a sliding column.
DrawnLevel randomLevel(std::mt19937& random) {
    std::vector<std::string> symbols{"0", "1", "2", "3",  "4",  "5", "6", "7", "<", ">", "^",
                                     "v", "F", "F", "bK", "bK", "g", "g", "*", "*", "#", "*1"};
    symbols.insert(symbols.end(), 8, "w");
    symbols.insert(symbols.end(), 8, "b");
    // The list holds 22 symbols and 16 pieces, 38 in all, and the other cells become empty. On a
    // board of fewer than 38 cells this would cut symbols off.
    symbols.resize(kBoardWidth * kBoardHeight, ".");
    std::ranges::shuffle(symbols, random);

    const sGridPos crossing{static_cast<int>(random() % kBoardWidth),
                            static_cast<int>(random() % kBoardHeight)};
    DrawnLevel level{.middle_objects = {{.cell = crossing, .type = eMiddleLinePropellerRow},
                                        {crossing, eMiddleLinePropellerColumn, 0, 1}}};
    for (int y = kBoardHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kBoardWidth; ++x) {
            // Holes at the left end of the row and the foot of the column: for a crossing at {4,
            // 3} they are {0, 3}, {1, 3} and {4, 0}. The symbols drawn for these cells are left
            // out.
            const bool is_track = (y == crossing.y && x < 2) || (x == crossing.x && y == 0);
            level.drawing += (is_track ? "_" : symbols[x * kBoardHeight + y]) + ' ';
        }
        if (y > 0) level.drawing += "/ ";
    }
    return level;
}

TEST_F(RandomGames, EndAndKeepTheBoardConsistent) {
    constexpr int kMostTurns = 100;
    constexpr float kFrame = 0.25F;
    for (unsigned seed = 1; seed <= 30 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // The game draws from std::rand, the level and the moves from the local generator, so both
        // need the seed for a game to be repeated.
        std::srand(seed);
        std::mt19937 random(seed);
        setLevel(randomLevel(random));
        for (int turn = 0; playToNextTurn(game, kFrame); ++turn) {
            ASSERT_LT(turn, kMostTurns);
            expectConsistent();
            const std::vector<sMove> moves = legalMoves();
            // Needs at least one legal move whenever playToNextTurn returns true, as a remainder
            // by zero is undefined.
            makeMove(game, moves[random() % moves.size()]);
        }
        game.run(0.75F, kFrame);
        expectConsistent();
    }
}

}  // namespace
