/*
 * Plays the campaign from the first level to the last with a greedy player, then compares the
 * saved stars with those won and bought. Each level is replayed until it is won, and the portal at
 * the end of each world is paid before the next world begins. All steps share one game and one
 * profile, so the levels must be taken in ascending order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/log.h"
#include "flow/level.h"
#include "framework/profile.h"
#include "support/navigator.h"
#include "support/players.h"

namespace {

constexpr int kMostTriesOfLevel = 200;
constexpr int kGamesBetweenRestarts = 13;
constexpr int kStarsPrice = 20;
constexpr int kMostTapsOnNext = 10;

/// A new player, who reaches the game through touches, the clock and restarts alone.
class Playthrough : public testing::Test, public GameHost {
protected:
    static const cProfile& player() { return *cProfile::getInstance(); }

    // Returns false once 200 games bring no win, or when the profile does not move on to level + 1
    // after Next.
    bool winLevel(int level) {
        for (int tries = 0; tries < kMostTriesOfLevel; ++tries) {
            // The count runs on across levels, so the restarts come before games 13, 26 and so on,
            // and may fall between two tries of one level.
            if (++games % kGamesBetweenRestarts == 0) start();
            findWayToLevel(*this);
            EXPECT_EQ(cLevel::getInstance()->m_current_cell.global, level);
            const GameResult result = playOut(*this, Player::Greedy, random);
            if (!result.won) continue;
            stars[level] = result.stars;
            runUntil([&] { return sees("NextButton"); }, 600, kFastFrame);
            // A parachute that drifts over Next takes the tap, as it would take a player's.
            for (int taps = 0; sees("NextButton") && taps < kMostTapsOnNext; ++taps) {
                tap("NextButton");
                runUntil([&] { return !sees("NextButton"); }, 1);
            }
            return runUntil([&] { return player().Level == level + 1; });
        }
        return false;
    }

    /// Returns how many the portal asked for.
    int buyMissingStars() {
        if (!sees("txt_teleport_no_stars_count")) return 0;
        const int missing = std::stoi(textOf("txt_teleport_no_stars_count"));
        // With 19 gold the three taps come first and the Buy below is the second one; with 20 it
        // is the sole tap.
        if (player().Gold < kStarsPrice) {
            for (const char* name : {"Buy", "button_buy_two", "button_success_exit"}) tap(name);
        }
        tap("Buy");
        return missing;
    }

    std::mt19937 random{1};
    int games = 0;
    std::array<int, kLevelCount> stars{};
};

TEST_F(Playthrough, LeadsFromAnEmptyFolderToTheEndOfTheGame) {
    std::srand(1);
    start();
    std::array<int, kWorldCount> bought{};
    for (int level = 0; level < kLevelCount; ++level) {
        ASSERT_TRUE(winLevel(level)) << levelPath(level);
        // True except after the last level of a world, where the portal is due.
        if ((level + 1) % kLevelsPerWorld != 0) continue;
        const int world = level / kLevelsPerWorld;
        // The first portal is met on the way, and the others are sought after a restart.
        if (world > 0) start();
        findWayToPortal(*this);
        bought[world] = buyMissingStars();
        if (world + 1 < kWorldCount) tap("Go");
    }
    EXPECT_TRUE(sees("txt_teleport_end_game"));
    EXPECT_THAT(warnings, testing::IsEmpty());

    quit();
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(savedRecord(level, "star_count"), stars[level]) << levelPath(level);
    }
    for (int world = 0; world < kWorldCount; ++world) {
        // The saved counters are numbered from 1, and the sum starts at the bought stars: 30 won
        // and 4 bought must be saved as 34.
        const auto first = stars.begin() + world * kLevelsPerWorld;
        EXPECT_EQ(savedProgress(engine::concat("count_star_world_", world + 1).c_str()),
                  std::accumulate(first, first + kLevelsPerWorld, bought[world]));
    }
    RecordProperty("games", games);
    RecordProperty("stars_won", std::accumulate(stars.begin(), stars.end(), 0));
    RecordProperty("stars_bought", std::accumulate(bought.begin(), bought.end(), 0));
}

}  // namespace
