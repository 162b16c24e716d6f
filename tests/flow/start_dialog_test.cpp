/*
 * Starts a campaign from a chosen progress file, taps a level on the map and checks which dialog
 * comes up and which bonuses it offers. Saved values and level files have to be in place before
 * startAndPlay(), and tapLevel() then opens the dialog under test. Bonuses are told apart by the
 * texture and rectangle drawn at each place, with a level that holds one known bonus as the
 * yardstick.
 */
#include <map>
#include <utility>
#include <vector>

#include "flow_fixture.h"

namespace {

using StartDialog = FlowTest;

TEST_F(StartDialog, GivesWayToTheFirstMenuThatIsDue) {
    constexpr int kLevel = 16;
    // The rows run from the menu that wins over the others down to the plain dialog, and
    // neighbours differ around a limit. 24999 points miss what 25000 reach, 20 gold ends the offer
    // that 19 gets, and a last offer at level 5 lets it return at level 16 while one at 6 does
    // not.
    const struct {
        std::map<const char*, int> progress;
        std::vector<const char*> flags;
        const char* screen;
    } cases[] = {
        {{{"TotalPoints", 25000}, {"Gold", 0}, {"OffMenuLastLevel", 0}}, {}, "HelpFortuneShadow"},
        {{{"TotalPoints", 24999}, {"Gold", 19}, {"OffMenuLastLevel", 5}},
         {"Sunduk_enable"},
         "back_buyoffmenu"},
        {{{"Gold", 20}, {"OffMenuLastLevel", 5}},
         {"Sunduk_enable", "Fortune_enable"},
         "xml/sundukmenu.xml"},
        {{{"LikeMenuLastLevel", 0}}, {"Fortune_enable"}, "xml/fortunemenu.xml"},
        {{{"LikeMenuLastLevel", 0}, {"Life", 0}}, {}, "xml/likemenu.xml"},
        {{{"LikeMenuLastLevel", 0}, {"LikeMenuClk", 1}, {"Life", 0}}, {}, "back_nomorelife"},
        {{{"LikeMenuLastLevel", 1},
          {"Gold", 19},
          {"OffMenuLastLevel", 6},
          {"TotalPoints", 25000},
          {"HelpFortune", 1}},
         {},
         "xml/prestartmenu.xml"},
    };
    lay(kLevel, rowOf("w b ."));
    for (const auto& route : cases) {
        SCOPED_TRACE(route.screen);
        // Dropping the saved file keeps one row's progress and flags from leaking into the next.
        files.setSaved("datag4.xml", std::nullopt);
        setCampaignAt(kLevel);
        for (const auto& [name, value] : route.progress) setProgress(name, value);
        for (const char* flag : route.flags) setRecord(kLevel, flag, "1");
        startAndPlay();
        tapLevel(kLevel);
        // Comparing addresses makes the row's own screen the one expected, so a second menu opened
        // along with it fails too.
        for (const auto& other : cases)
            EXPECT_EQ(sees(other.screen), &other == &route) << other.screen;
    }
}

TEST_F(StartDialog, ShowsEachKindOfBonusOnceInTheOrderOfTheFile) {
    setCampaignAt(2);
    // The second element has no Type and must look like Type 0. The repeated 5 and the 99 must not
    // fill a third place.
    files.setAsset(levelPath(2),
                   "<Board><Bonus><B Type='5'/><B/><B Type='5'/><B Type='99'/></Bonus></Board>");
    files.setAsset(levelPath(1), "<Board><Bonus><B Type='0'/></Bonus></Board>");
    startAndPlay();
    tapLevel(2);
    ASSERT_TRUE(sees("BonusPlace2"));
    EXPECT_FALSE(sees("BonusPlace3"));
    const auto lookOf = [&](const char* place) {
        const cPicture& picture = *findPicture(place);
        return std::pair{picture.sprite().texture(), picture.lookRect()};
    };
    // Level 1 offers Type 0 alone, so its first place later confirms what this look is.
    const auto bomb = lookOf("BonusPlace2");
    EXPECT_NE(lookOf("BonusPlace1"), bomb);

    tap("xml/prestartmenu.xml>Exit");
    tapLevel(1);
    EXPECT_EQ(lookOf("BonusPlace1"), bomb);
    EXPECT_FALSE(sees("BonusPlace2"));
}

TEST_F(StartDialog, OffersNoBonusThatTheBoardLeavesOut) {
    setCampaignAt(2);
    // Each Type differs, so a bonus let in by a bad Pos would add a second look. Only "4 4" is a
    // usable place here.
    files.setAsset(levelPath(2),
                   "<Board><Bonus><B Pos='nan nan' Type='5'/><B Pos='q q' Type='3'/>"
                   "<B Pos='3.5 2' Type='2'/><B Pos='9 0' Type='1'/><B Pos='3' Type='4'/>"
                   "<B Pos='4 4' Type='0'/></Bonus></Board>");
    files.setAsset(levelPath(1), "<Board><Bonus><B Pos='4 4' Type='0'/></Bonus></Board>");
    startAndPlay();
    // Leaves the dialog through Exit, so that the next level can be tapped on the map.
    const auto offered = [&](int level) {
        tapLevel(level);
        std::vector<std::pair<const engine::Texture*, Rect>> looks;
        for (const char* place : {"BonusPlace1", "BonusPlace2"}) {
            if (!sees(place)) continue;
            const cPicture& picture = *findPicture(place);
            looks.emplace_back(picture.sprite().texture().get(), picture.lookRect());
        }
        tap("xml/prestartmenu.xml>Exit");
        return looks;
    };
    const auto bomb_alone = offered(1);
    ASSERT_EQ(bomb_alone.size(), 1U);
    EXPECT_EQ(offered(2), bomb_alone);
}

}  // namespace
