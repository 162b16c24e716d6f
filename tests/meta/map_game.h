#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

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
inline constexpr std::array kEveryWayHeld{Held::Upright, Held::Left, Held::Right, Held::UpsideDown};

inline Rect areaOf(const cPicture& picture) {
    return picture.sprite().transformToScene().bounds(picture.sprite().size());
}

inline bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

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
    /// The player's right and up on the screen, which are those of the pieces on a board.
    static engine::Affine playersAxes() {
        return engine::Affine::place({}, cLevel::getInstance()->m_angle, {1, 1});
    }
    /// Which way a node's up points on the screen.
    static Vec2 upOf(const engine::Node& node) {
        const Vec2 up = node.transformToScene().y_axis;
        return up / std::hypot(up.x, up.y);
    }
    static bool isNear(Vec2 a, Vec2 b, float by = 1e-3F) {
        return std::abs(a.x - b.x) < by && std::abs(a.y - b.y) < by;
    }
    /// How far a point or a move on the screen lies towards the player's right and up.
    static Vec2 asThePlayerSeesIt(Vec2 move) {
        const engine::Affine axes = playersAxes();
        const auto along = [move](Vec2 axis) { return move.x * axis.x + move.y * axis.y; };
        return {along(axes.x_axis), along(axes.y_axis)};
    }
    /// A point of the screen a little above the middle of the player's lower edge.
    static Vec2 nearTheFoot() {
        const Size screen = engine::view().visibleSize();
        const Vec2 up = playersAxes().y_axis;
        const float height = std::abs(up.x) * screen.width + std::abs(up.y) * screen.height;
        return screen.half() - up * (height / 2 - 5);
    }
    bool tabsWork() const {
        const cPicture* const tab = findPicture("Podlojka_map");
        return tab && tab->isActive();
    }
    bool mapIsFree() const { return !map().isPaused() && tabsWork(); }
    bool mapIsHeld() const { return map().isPaused() && !tabsWork(); }
};
