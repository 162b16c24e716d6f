// Where the map's modal dialogs stand, whichever way the device is held.

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "map_game.h"

namespace {

class Dialogs;

/// One of the map's dialogs: what the saved progress needs for it, and how the player opens it.
struct sDialog {
    const char* name;
    const char* panel;  ///< the picture that is the dialog's panel
    std::function<void(Dialogs&)> prepare;
    std::function<void(Dialogs&)> open;
};

/// For a failure's report: the dialog by its name and its panel.
void PrintTo(const sDialog& dialog, std::ostream* out) {
    *out << dialog.name << " (" << dialog.panel << ')';
}

class Dialogs : public MapGame, public testing::WithParamInterface<sDialog> {
public:
    using MapGame::kLevel;
    using MapGame::tapLevel;

protected:
    static constexpr float kSlack = 0.5F;  // in units, about a pixel

    /// Starts afresh on a screen of that shape, held so, and opens the dialog.
    void openOn(Size frame, Held how) {
        const sDialog& dialog = GetParam();
        frame_size = frame;
        if (dialog.prepare) dialog.prepare(*this);
        start();
        hold(how);
        tap("StartSinglePlayer");
        ASSERT_TRUE(comesUp("FortuneButton"));
        run(1);
        dialog.open(*this);
        ASSERT_TRUE(comesUp(dialog.panel));
        run(0.5F);
    }

    const cPicture& panel() const { return *findPicture(GetParam().panel); }
    static Vec2 middleOfTheScreen() { return engine::view().visibleSize().half(); }

    /// The middle of the screen is that of what the player sees in every turn.
    bool standsInTheMiddle(const cPicture& picture) const {
        return isNear(areaOf(picture).centre(), middleOfTheScreen(), kSlack);
    }

    /// The panel, and its light, in the middle and upright to the player.
    void expectInTheMiddle(const std::string& where) const {
        EXPECT_TRUE(standsInTheMiddle(panel()))
            << where << ": its middle is at " << areaOf(panel()).centre().x << ", "
            << areaOf(panel()).centre().y;
        EXPECT_TRUE(isNear(upOf(panel().sprite()), playersAxes().y_axis, 1e-2F)) << where;
        const std::string light = engine::concat(GetParam().panel, ">Light");
        if (const cPicture* const shining = findPicture(light)) {
            EXPECT_TRUE(standsInTheMiddle(*shining)) << where << ", its light";
        }
    }

    /// The map's levels, its counters and its side menu stand at the dialog's angle, so that the
    /// map and the dialog turn as one picture.
    bool swingsWithTheMap(const cPicture& dialog) const {
        const Vec2 up = upOf(dialog.sprite());
        return std::ranges::all_of(std::array{"level_1", "HeartButton", "Menu_up"},
                                   [this, &up](const char* name) {
                                       return isNear(upOf(findPicture(name)->sprite()), up, 1e-2F);
                                   });
    }

    /// Turns the device while the dialog is open, and looks at every frame of the turn.
    void turnTo(Held how, const std::string& where) {
        tilt(how);
        ASSERT_TRUE(runUntil([] { return cLevel::getInstance()->m_rotating; }, 2)) << where;
        std::optional<float> astray_at;  // the first angle at which it was not in the middle
        std::optional<float> apart_at;   // the first at which the map stood at another angle
        while (cLevel::getInstance()->m_rotating) {
            step();
            if (!astray_at && !standsInTheMiddle(panel()))
                astray_at = cLevel::getInstance()->m_angle;
            if (!apart_at && !swingsWithTheMap(panel())) apart_at = cLevel::getInstance()->m_angle;
        }
        EXPECT_FALSE(astray_at) << where << ", at " << astray_at.value_or(0) << " degrees";
        EXPECT_FALSE(apart_at) << where << ": the map stood apart from it at "
                               << apart_at.value_or(0) << " degrees";
        run(1);
        expectInTheMiddle(where);
    }
};

const char* nameOf(Held how) {
    constexpr std::array kNames{"left", "right", "upside down", "upright"};
    return kNames[static_cast<std::size_t>(how)];
}

Held nextWay(Held how) {
    const auto* const at = std::ranges::find(kEveryWayHeld, how);
    return at + 1 == kEveryWayHeld.end() ? kEveryWayHeld.front() : *(at + 1);
}

TEST_P(Dialogs, StandInTheMiddleOfWhatThePlayerSeesOpenedInAnyTurnAndTurnedWhileOpen) {
    for (const Size frame : kScreenShapes) {
        for (const Held how : kEveryWayHeld) {
            const std::string where =
                engine::concat(static_cast<int>(frame.width), 'x', static_cast<int>(frame.height),
                               ", held ", nameOf(how));
            openOn(frame, how);
            expectInTheMiddle(where);
            turnTo(nextWay(how), where + " then turned");
        }
    }
}

constexpr int kOfferLevel = 20;   // more than ten levels since the last offer
constexpr int kInviteLevel = 16;  // more than fifteen since the last invitation

void tapOurLevel(Dialogs& game) { game.tapLevel(); }

/// The shop's panel that a pack leads to, as the market answers.
sDialog afterBuying(const char* name, const char* panel, const char* market) {
    return {name, panel, [=](Dialogs& game) { game.device.variables["MORVANE_MARKET"] = market; },
            [](Dialogs& game) {
                game.tap("GoldButton");
                game.tap("button_buy_two");
            }};
}

const sDialog kDialogs[] = {
    {"start_dialog", kStartDialog, nullptr, tapOurLevel},
    {"chest", kChestMenu,
     [](Dialogs& game) {
         game.setRecord(Dialogs::kLevel, "Sunduk_enable", "1");
         game.setRecord(Dialogs::kLevel, "Sunduk_open", "0");
     },
     tapOurLevel},
    {"daily_chest", kChestMenu, [](Dialogs& game) { game.setProgress("TimeWaitDayBonus", 1); },
     [](Dialogs& game) { game.tap("SundukButton"); }},
    {"wheel", kWheelMenu, [](Dialogs& game) { game.setProgress("TotalPoints", 160000); },
     [](Dialogs& game) { game.tap("FortuneButton"); }},
    {"like_menu", kLikeMenu,
     [](Dialogs& game) {
         game.setCampaignAt(kInviteLevel);
         game.setProgress("LikeMenuLastLevel", 0);
     },
     [](Dialogs& game) { game.tapLevel(kInviteLevel); }},
    {"teleport", kPortalMenu, nullptr, [](Dialogs& game) { game.tap("StarButton"); }},
    {"shop", "back_buymenu", nullptr, [](Dialogs& game) { game.tap("GoldButton"); }},
    {"discount_offer", "back_buyoffmenu",
     [](Dialogs& game) {
         game.setCampaignAt(kOfferLevel);
         game.setProgress("OffMenuLastLevel", 0);
         game.setProgress("Gold", 10);
     },
     [](Dialogs& game) { game.tapLevel(kOfferLevel); }},
    {"bonus_purchase", "back_buybonus", nullptr, [](Dialogs& game) { game.tap("HeartButton"); }},
    {"no_more_life", "back_nomorelife", [](Dialogs& game) { game.setProgress("Life", 0); },
     tapOurLevel},
    afterBuying("wait", "back_wait", "silent"),
    afterBuying("success", "back_success", "success"),
    afterBuying("cancel", "back_cancell", "cancel"),
};

INSTANTIATE_TEST_SUITE_P(OfTheMap, Dialogs, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<sDialog>& dialog) {
                             return std::string(dialog.param.name);
                         });

}  // namespace
