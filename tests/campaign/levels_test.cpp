/*
 * Goes through the real levels of the game and checks their files, their first positions, the
 * order in which they introduce new things, and that they can be won. Most tests share
 * forEachLevel, which enters a level, hands it to a check and then looks for warnings. The board
 * is a single shared object, so a check sees the level entered last. The final test plays whole
 * games instead, with a seeded player.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "board/board.h"
#include "flow/help_menu.h"
#include "flow/level.h"
#include "framework/profile.h"
#include "framework/xml.h"
#include "support/players.h"

namespace {

using testing::IsEmpty;

constexpr sGridPos kTopRight{kBoardWidth - 1, kBoardHeight - 1};
// Must stay equal to the number of chicks at which the board frees a statue, or the test of the
// opening positions measures the wrong limit.
constexpr int kChicksThatFreeAStatue = 3;

struct Levels : testing::Test, GameHost {
    static const cBoard& board() { return *cBoard::getInstance(); }

    /// Calls `check` with each level at its first turn, and the root of its file.
    template <class Check>
    void forEachLevel(Check check) {
        for (int level = 0; level < kLevelCount; ++level) {
            SCOPED_TRACE(levelPath(level));
            enterLevel(*this, level, kFastFrame);
            // The file is loaded here for its raw nodes, beside the board that the game has built.
            // An ASSERT inside a check leaves only that call, so the remaining levels are still
            // tested.
            check(level, cXml::loadXML(levelPath(level), cBoard::kLevelNeeds)->getNode("Board"));
            // Empties the list while comparing it, so a warning is reported under the level that
            // raised it and not again under the next.
            EXPECT_THAT(std::exchange(warnings, {}), IsEmpty());
        }
    }

    static bool asksFor(eWinType type) {
        // Counts by type alone, so a target is found whatever amount it asks for.
        return std::ranges::count(board().winTypes(), type, &sWinTypeList::type) > 0;
    }

    /// The chicks that a statue's check sees. The block is clamped onto the board, so at an edge
    /// the cells along it are seen twice.
    static int chicksAround(sGridPos statue) {
        int chicks = 0;
        for (int x = statue.x - 1; x <= statue.x + 1; ++x) {
            for (int y = statue.y - 1; y <= statue.y + 1; ++y) {
                chicks += board()
                              .cell({std::clamp(x, 0, kTopRight.x), std::clamp(y, 0, kTopRight.y)})
                              .holds(ePlayerWhite);
            }
        }
        return chicks;
    }
};

TEST_F(Levels, KeepToTheFormatAndTheHouseRules) {
    // Counts the levels by the type of their first target. At the end each of the six types must
    // lead at least eight levels.
    std::map<int, int> led_by;
    forEachLevel([&](int level, const cXmlNode& file) {
        const cXmlNode record =
            cProfile::getInstance()->levelRecord(level / kLevelsPerWorld, level % kLevelsPerWorld);
        EXPECT_EQ(record.get<std::string>("levelpath"), levelPath(level));
        EXPECT_EQ(file.getElem("Background").children().size(), board().cells().size());
        EXPECT_TRUE(file.getElem("Bonus"));
        EXPECT_EQ(board().starsPlaced(), 3);
        // Must stop the check here, since front() on an empty list is undefined.
        ASSERT_FALSE(board().winTypes().empty());
        ++led_by[board().winTypes().front().type];
        // Works both ways: kings on a level that does not ask for them fail just like a target
        // without kings. The same goes for statues and green lines.
        EXPECT_EQ(asksFor(eWinKings), !board().kings().empty());
        EXPECT_EQ(asksFor(eWinStatues), !board().statues().empty());
        EXPECT_EQ(asksFor(eWinGreenLines), !board().greenLines().empty());

        for (const sBoardCell& cell : board().cells()) {
            // Each flag adds 0 or 1, so a cell has at most one of piece, stone, star, bonus and
            // green line. A king is not in the sum, because it shares its cell with a crow.
            EXPECT_LE(!cell.is_empty + cell.is_blocked + cell.has_star + cell.has_bonus +
                          cell.has_green_line,
                      1);
            EXPECT_TRUE(!cell.has_king || cell.holds(ePlayerBlack));
            EXPECT_FALSE(cell.has_bonus && cell.bonus_type == eBonusMinus && asksFor(eWinKings));
        }
    });
    for (const eWinType type :
         {eWinShare, eWinPoints, eWinGreenLines, eWinKings, eWinStatues, eWinStars}) {
        EXPECT_GE(led_by[type], 8) << "target type " << type;
    }
}

// Else the first move frees the statue, whatever that move is.
TEST_F(Levels, OpenWithEveryStatueStillToBeFreed) {
    forEachLevel([](int, const cXmlNode&) {
        for (const sFrozenStatue& statue : board().statues()) {
            SCOPED_TRACE(testing::Message() << "statue " << statue.cell.x << " " << statue.cell.y);
            EXPECT_FALSE(statue.done);
            EXPECT_LT(chicksAround(statue.cell), kChicksThatFreeAStatue);
        }
    });
}

TEST_F(Levels, AreNoMirrorImagesOfOneAnother) {
    std::map<std::string, int> seen;
    forEachLevel([&](int level, const cXmlNode&) {
        // A flip of 1 mirrors an axis and 0 leaves it: with a last column of 8, x = 2 becomes |8 -
        // 2| = 6 or stays |0 - 2| = 2. The four flips give the level itself, its two mirror images
        // and its half turn.
        for (const sGridPos flip : {sGridPos{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            std::string picture;
            for (const sBoardCell& place : board().cells()) {
                const sBoardCell& cell =
                    board().cell({std::abs(flip.x * kTopRight.x - place.grid.x),
                                  std::abs(flip.y * kTopRight.y - place.grid.y)});
                // Levels that differ only in stars, bonuses or other objects look the same here.
                // The owner is an index into the text, so it must be 0 for white and 1 for black.
                picture += cell.is_blocked ? '#' : cell.is_empty ? '.' : "wb"[cell.owner];
            }
            // try_emplace keeps an entry that is already there, so a repeated picture brings back
            // the level that had it first. A symmetric level finds its own number and passes.
            EXPECT_EQ(seen.try_emplace(picture, level).first->second, level);
        }
    });
}

TEST_F(Levels, ExplainEachThingWhereItFirstAppears) {
    // Both sets carry over from one level to the next, so new means not seen in any lower level.
    std::set<std::string> known;
    std::set<int> pages_shown;
    forEachLevel([&](int level, const cXmlNode&) {
        const cProfile& profile = *cProfile::getInstance();
        const std::size_t known_before = known.size();
        for (const sWinTypeList& target : board().winTypes())
            known.insert("target " + std::to_string(target.type));
        for (const auto& object : board().middleObjects()) {
            // Fans count as one thing whatever their type, while each type of line is a thing of
            // its own.
            known.insert(object.isFan() ? "fan" : "line " + std::to_string(object.type));
        }
        for (const sBoardCell& cell : board().cells()) {
            if (cell.has_bonus) known.insert("bonus " + std::to_string(cell.bonus_type));
            if (cell.obstacle_type > 0) known.insert("hole");
        }
        for (const int unlock :
             {profile.open_bonus_sleep, profile.open_bonus_molnia, profile.open_bonus_plusodin}) {
            if (unlock == level) known.insert("bar " + std::to_string(level));
        }
        const std::size_t shown_before = pages_shown.size();
        for (const sHelpHandTarget& stop : board().helpTargets()) pages_shown.insert(stop.page);
        EXPECT_LE(known.size() - known_before, 1U) << "one new thing at a time";
        // A level with a new thing must show at least one page that no lower level has shown. It
        // may show more, and a level without anything new need not show any.
        EXPECT_GE(pages_shown.size() - shown_before, known.size() - known_before);
    });
    // Equal sizes mean that the levels together use as many pages as the help menu has.
    EXPECT_EQ(std::ssize(pages_shown), cHelpMenu::getInstance()->pageCount());
}

TEST_F(Levels, TheFirstOneBeginsWithTheOnlyMoveThatTheHandShows) {
    enterLevel(*this, 0);
    // The first stop is the piece and the second its target. At least two stops are needed, both
    // for the indexing and for subspan(2).
    const auto stops = board().helpTargets();
    EXPECT_THAT(legalMoves(), testing::ElementsAre(sMove{stops[0].cell, stops[1].cell}));
    for (const sHelpHandTarget& later : stops.subspan(2)) {
        EXPECT_FALSE(cHelpMenu::getInstance()->chkShowHand(later.page))
            << "the computer has drawn by then";
    }
}

TEST_F(Levels, AreAllWonWithThreeStars) {
    for (int level = 0; level < kLevelCount; ++level) {
        bool is_perfect = false;
        // The outcome depends on the seed, so up to 300 games are tried and the first perfect one
        // ends the search. The win and the three stars must come from the same game.
        for (unsigned seed = 1; seed <= 300 && !is_perfect; ++seed) {
            const GameResult result = playSeededGame(*this, level, Player::Greedy, seed);
            is_perfect = result.won && result.stars == 3;
        }
        EXPECT_TRUE(is_perfect) << levelPath(level);
    }
}

}  // namespace
