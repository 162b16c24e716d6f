#pragma once

#include <gmock/gmock.h>

#include <string>

#include "board/board.h"
#include "engine/log.h"
#include "flow/level.h"
#include "framework/profile.h"
#include "support/board_play.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The levels of these tests start on the middle row, clear of the bar's add menu.
constexpr int kRow = 3;

inline DrawnLevel rowOf(const std::string& cells,
                        std::optional<std::vector<sWinTypeList>> targets = {}) {
    return {cells + " / _ / _ / _", std::move(targets)};
}

/// The whole game, played by taps on levels that the test draws.
class FlowTest : public testing::Test, public GameHost {
protected:
    // Two wins bring enough points for the wheel's tutorial, which would stand in the way.
    FlowTest() { setProgress("HelpFortune", 1); }
    void TearDown() override { EXPECT_THAT(warnings, IsEmpty()); }

    static cLevel& game() { return *cLevel::getInstance(); }
    static cProfile& profile() { return *cProfile::getInstance(); }
    static const cBoard& board() { return *game().m_board; }
    static eLevelStatus status() { return game().getLevelStatus(); }

    void lay(int level, const DrawnLevel& drawn) { layLevel(*this, drawn, level); }
    void tapLevel(int level) { tap(engine::concat("level_", level % kLevelsPerWorld + 1)); }
    void waitFor(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return sees(name); })) << name << " never came";
    }
    void waitFor(eLevelStatus wanted) {
        ASSERT_TRUE(runUntil([&] { return status() == wanted; })) << "status " << status();
    }
    void dismissTargets() {
        waitFor("ramka");
        tapAt({});
    }

    /// From a closed app to the first turn of a level, which is laid over with `drawn`. The
    /// campaign stands where the test has put it.
    void play(int level, const DrawnLevel& drawn) {
        lay(level, drawn);
        startAndPlay();
        if (game().m_world) {
            tapLevel(level);
            tap("Play");
        }
        dismissTargets();
    }
    /// The same for a returning player whose newest level this is.
    void playNewest(int level, const DrawnLevel& drawn) {
        setCampaignAt(level);
        play(level, drawn);
    }

    /// Taps the two cells of a move along the row, whether or not the board takes it.
    void move(int from, int to) {
        waitFor(eLevelStatusPlayerTurn);
        tapCell(*this, {from, kRow});
        tapCell(*this, {to, kRow});
    }
    void leaveLevel() {
        tap("menu");
        tap("button_exit");
        tap("GotoMainButton");
        run(1);
    }
};
