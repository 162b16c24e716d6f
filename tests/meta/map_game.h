#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "flow/level.h"
#include "framework/profile.h"
#include "meta/world.h"
#include "support/board_play.h"
#include "support/game_host.h"

constexpr const char* kStartDialog = "xml/prestartmenu.xml";
constexpr const char* kChestMenu = "xml/sundukmenu.xml";
constexpr const char* kWheelMenu = "xml/fortunemenu.xml";
constexpr const char* kLikeMenu = "xml/likemenu.xml";
constexpr const char* kPortalMenu = "xml/teleportmenu.xml";

/// A returning player at the sixth level, with full lives, 50 gold and nothing else.
class MapGame : public testing::Test, public GameHost {
protected:
    static constexpr int kLevel = 5;

    MapGame() {
        setCampaignAt(kLevel);
        setProgress("Life", 5);
        setProgress("Gold", 50);
        for (const char* stock : {"TotalPoints", "count_sleep", "count_molnia", "count_plusodin"}) {
            setProgress(stock, 0);
        }
    }
    void TearDown() override { EXPECT_THAT(warnings, testing::IsEmpty()); }

    static cProfile& player() { return *cProfile::getInstance(); }
    static cWorld& map() { return *cLevel::getInstance()->m_world; }
    long long now() const { return std::chrono::floor<std::chrono::seconds>(device.clock).count(); }

    /// `level` is the global index.
    void tapLevel(int level = kLevel) {
        tap(engine::concat("level_", level % kLevelsPerWorld + 1));
    }
    void tapIn(const char* screen, const char* name) { tap(engine::concat(screen, '>', name)); }
    bool comesUp(const char* name) {
        return runUntil([&] { return sees(name); }, 5);
    }
    /// From the start dialog, up to the level's result.
    void playLevel() {
        tapIn(kStartDialog, "Play");
        playToFirstTurn(*this);
        playToEnd(*this, cPicture::kLongestStep);
    }
    bool tabsWork() const {
        const cPicture* const tab = findPicture("Podlojka_map");
        return tab && tab->isActive();
    }
    bool mapIsFree() const { return !map().isPaused() && tabsWork(); }
    bool mapIsHeld() const { return map().isPaused() && !tabsWork(); }
};
