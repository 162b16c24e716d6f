/*
 * Tests what lies over a level in play: the targets panel, the bar with its bonuses and add menu,
 * and the tutorial's pages. The tests draw a short row, play it through taps by name, and judge by
 * the level's status, what is seen and what is saved. Much depends on who gets a touch, as the
 * panel, the add menu and a tutorial page each keep touches from the board. A warning left at the
 * end fails the test, so one that is expected has to be taken out.
 */
#include <functional>
#include <utility>

#include "flow/select_troop.h"
#include "flow_fixture.h"
#include "framework/button.h"

namespace {

using testing::EndsWith;

using TargetsPanel = FlowTest;

TEST_F(TargetsPanel, TellsTheTargetsAndStartsTheLevelAfterEightSeconds) {
    lay(0, rowOf("w b .", {{{eWinShare, 60}, {eWinPoints, 3000}, {eWinStars, 7}}}));
    start();
    tap("StartSinglePlayer");
    waitFor(eLevelStatusIntro);
    // A tap during the intro, before the panel is there, must not make it skip the panel.
    tapAt({});
    waitFor("ramka");
    EXPECT_EQ(textOf("level_numbers"), "1 - 1");
    EXPECT_THAT(textOf("target_1_txt"), EndsWith(" 60%"));
    EXPECT_THAT(textOf("target_2_txt"), EndsWith(" 3000"));
    // The stars target is told without its number: the whole text must match, be non-empty and
    // hold no 7.
    EXPECT_THAT(textOf("target_3_txt"), testing::MatchesRegex("[^7]+"));
    EXPECT_EQ(textOf("target_4_txt"), "");

    // 7.9 and then 0.2 seconds put the start of the turn between 7.9 and 8.1.
    run(7.9F);
    EXPECT_EQ(status(), eLevelStatusIntro);
    run(0.2F);
    EXPECT_EQ(status(), eLevelStatusPlayerTurn);
    EXPECT_FALSE(sees("ramka"));
}

TEST_F(TargetsPanel, StartsTheFirstTurnOnlyOnceAndComesBackFromTheBar) {
    play(0, rowOf("w b ."));
    run(1);
    tap("xml/gameplaymenu.xml>Share");
    EXPECT_TRUE(sees("ramka"));
    tapAt({});
    EXPECT_FALSE(sees("ramka"));
    // Longer than the panel's eight seconds, so a countdown still going after either closing would
    // start a second turn or hide the panel a third time.
    run(10);
    EXPECT_EQ(board().getPlayerCountTurn(), 1);
    EXPECT_EQ(std::ranges::count(audio.effects, "panel_hide"), 2);
}

class BonusBar : public FlowTest {
protected:
    void SetUp() override {
        for (const std::string bonus : {"sleep", "molnia", "plusodin"}) {
            setProgress(("open_bonus_" + bonus).c_str(), 1);
            setProgress(("count_" + bonus).c_str(), 1);
        }
    }

    bool isEnabled(const char* button) const {
        // The button has to be on the screen, as the result of find is dereferenced unchecked.
        return dynamic_cast<cButton&>(*find(button)).status() != eButtonDisable;
    }
};

TEST_F(BonusBar, EachBonusIsSpentPlaysAndGivesTheTurnBack) {
    const struct {
        std::string name;
        // Plain function pointers are enough, since board() is static and the lambdas capture
        // nothing.
        bool (*has_worked)();
    } bonuses[] = {
        {"sleep", [] { return board().sleepTurns() == 3; }},
        {"molnia", [] { return board().pieceCount(ePlayerBlack) < 9; }},
        {"plusodin", [] { return board().pieceCount(ePlayerWhite) > 1; }},
    };
    for (const auto& [name, has_worked] : bonuses) {
        SCOPED_TRACE(name);
        // Laid anew for each bonus, so none sees the work of the one before. The drawing holds
        // nine black pieces and one white, the numbers that the checks above start from.
        playNewest(1, rowOf("_ _ b / _ _ b b b b b b b / w b . . . . . . ."));
        const std::string button = "button_" + name;
        EXPECT_EQ(textOf(button), "1");
        tap(button);
        EXPECT_EQ(status(), eLevelStatusBonus);
        // The bonus is already spent and saved while it is still playing, and the button shows "+"
        // in place of a zero.
        EXPECT_EQ(savedProgress(("count_" + name).c_str()), 0);
        EXPECT_EQ(textOf(button), "+");
        waitFor(eLevelStatusToPlayer);
        EXPECT_TRUE(has_worked());
    }
}

// The panel closes on any touch, and that touch is its own, whether the panel came with the level
// or from the bar, and whether what lies under the finger was live or comes up as the panel goes.
TEST_F(BonusBar, TheTouchThatClosesTheTargetsReachesNothingUnderThem) {
    playNewest(1, rowOf("w b ."));
    // The places are measured once, in a level without the panel, and then used as bare points,
    // since the touches below must land there whatever covers them.
    const std::pair<const char*, Vec2> controls[] = {
        {"button_sleep", centreOf(*findPicture("button_sleep"))},
        {"menu", centreOf(*findPicture("menu"))},
        {"Share", centreOf(*findPicture("xml/gameplaymenu.xml>Share"))},
        {"a chick", board().cell({0, kRow}).pos},
    };
    const auto enter = [&] {
        // Every round starts with the same lives and one sleep bonus, so a count of 1 at the end
        // means that this round spent none.
        setProgress("Life", 5);
        setProgress("count_sleep", 1);
        startAndPlay();
        tapLevel(1);
        tap("Play");
        waitFor("ramka");
    };
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"at the start", enter},
        {"from the bar",
         [&] {
             enter();
             dismissTargets();
             tap("xml/gameplaymenu.xml>Share");
             ASSERT_TRUE(sees("ramka"));
         }},
    };
    for (const auto& [opening, open] : openings) {
        for (const auto& [control, place] : controls) {
            SCOPED_TRACE(engine::concat(opening, ", over ", control));
            open();
            touch(engine::TouchPhase::Began, place);
            // The finger stays down for 0.3 seconds and moves a little, so its lifting can fall on
            // a control that came up after the touch began.
            run(0.2F);
            touch(engine::TouchPhase::Moved, place + Vec2{2, 0});
            run(0.1F);
            touch(engine::TouchPhase::Ended, place + Vec2{2, 0});
            run(1);
            EXPECT_FALSE(sees("ramka"));
            EXPECT_EQ(status(), eLevelStatusPlayerTurn);
            // A touch that got through would leave a trace: a spent bonus here, the add menu
            // below, or the panel back again for Share.
            EXPECT_EQ(profile().count_sleep, 1);
            EXPECT_FALSE(sees("menu_add"));
            EXPECT_FALSE(sees("SelectMorvane"));
        }
    }
}

TEST_F(BonusBar, ALockedBonusIsHiddenAndAnEmptyOneOpensTheShop) {
    // With 2 the bonus is hidden, with the 1 from SetUp it is shown.
    setProgress("open_bonus_sleep", 2);
    setProgress("count_molnia", 0);
    playNewest(1, rowOf("w b ."));
    EXPECT_FALSE(sees("button_sleep"));
    tap("button_molnia");
    EXPECT_TRUE(sees("bonus_molnia"));
    EXPECT_EQ(status(), eLevelStatusPlayerTurn);
    // The tap on an empty bonus must not take the count below zero.
    EXPECT_EQ(profile().count_molnia, 0);
}

TEST_F(BonusBar, TheAddMenuHoldsBonusesAndBoardAcrossAChangeOfTurn) {
    playNewest(1, rowOf("w b . b ."));
    // The jump from 0 to 2 ends the player's turn, and the menu is then opened before the next one
    // begins.
    move(0, 2);
    EXPECT_FALSE(isEnabled("button_sleep"));
    tap("menu");
    // This waits for the new turn, but the open menu keeps the taps from the board, so the status
    // does not change. The same move is taken once the menu is closed.
    move(2, 4);
    EXPECT_EQ(status(), eLevelStatusPlayerTurn);
    EXPECT_FALSE(isEnabled("button_sleep"));

    tap("menu");
    EXPECT_TRUE(isEnabled("button_sleep"));
    move(2, 4);
    EXPECT_EQ(status(), eLevelStatusPlayerMoved);
}

TEST_F(BonusBar, TheSwitchesShowAndSaveTheirState) {
    play(0, rowOf("w b ."));
    tap("menu");
    tap("button_music");
    EXPECT_EQ(savedProgress("PlayMusic"), 0);
    EXPECT_EQ(findPicture("button_music")->pictureFrame(), 2);
    EXPECT_EQ(findPicture("button_sound")->pictureFrame(), 0);
    tap("button_sound");
    // The second tap turns the music back on while the sound stays off, so each switch changes
    // only its own picture: frame 0 is on, 2 is off.
    tap("button_music");
    EXPECT_EQ(savedProgress("PlaySound"), 0);
    EXPECT_EQ(findPicture("button_music")->pictureFrame(), 0);
    EXPECT_EQ(findPicture("button_sound")->pictureFrame(), 2);
}

TEST_F(BonusBar, ARestartLeavesNothingOfTheLastTry) {
    playNewest(1, rowOf("w b * b b b b", {{{eWinShare, 90}}}));
    // The move earns the star and ends the try, so the star, the sleep number and the open add
    // menu are all there for the restart to clear.
    move(0, 2);
    tap("xml/menugameover.xml>Exit");
    EXPECT_EQ(findPicture("star")->pictureFrame(), 1);
    // Shown directly, without playing the sleep bonus for it.
    game().m_hud->showSleepNumber(true, 2);
    tap("menu");
    ASSERT_TRUE(sees("menu_add"));

    tap("RestartButton");
    waitFor("ramka");
    EXPECT_EQ(findPicture("star")->pictureFrame(), 0);
    EXPECT_EQ(textOf("player_points"), "0");
    EXPECT_THAT(textOf("target_1_txt"), EndsWith(": 90%"));
    for (const char* left : {"NumberSleep", "menu_add", "xml/menugameover.xml"}) {
        EXPECT_FALSE(sees(left)) << left;
    }
    dismissTargets();
    // The add menu was open at the restart and held the bonuses; that hold must go with it.
    EXPECT_TRUE(isEnabled("button_sleep"));
}

class Tutorial : public FlowTest {
protected:
    // This and kPoints are the second value of a step given to teach().
    static constexpr int kWaitsForPlay = 0;
    static constexpr int kPoints = 1;

    // `name` becomes the element itself and `size` is the width and height: "Play" with "20 20"
    // gives a Play element whose Rect is '0 0 20 20'. All of them stand at the same place, so Play
    // lies over the menu's panel.
    static std::string picture(const char* name, const char* size) {
        return engine::concat('<', name, "><Picture Texture='textures/ui/panel.png' Rect='0 0 ",
                              size, "' Pos='50 250'/></", name, '>');
    }
    // The title goes into the attribute as it is, so it must hold no quotes or markup.
    static std::string menuWith(const char* title) {
        return engine::concat(picture("Menu", "100 500"), "<big_name_txt Ttf='ttf/foo.ttf' Text='",
                              title, "'/>");
    }
    // Only the first page gets `play_button`; an empty text leaves that page without one. To be
    // called before teach(), which starts the level.
    void layPages(const std::string& play_button) {
        files.setAsset(
            "xml/helphandmenu.xml",
            engine::concat("<main>", picture("HelpHand", "9 9"), "<HelpMenu>", "<A Type='1'>",
                           menuWith("Hello"), play_button, "</A>", "<B HandHelpShow='true'>",
                           menuWith("Tap"), "</B>", "</HelpMenu></main>"));
    }
    void teach(std::vector<sHelpHandTarget> steps) {
        // Only the drawing is taken from rowOf, and the level is given the tutorial's steps beside
        // it.
        play(0, {.drawing = rowOf("w b .").drawing, .help = std::move(steps)});
    }
};

TEST_F(Tutorial, APageHoldsTheGameUntilPlayAndTheHandLeadsThroughAMove) {
    layPages(picture("Play", "20 20"));
    // The first step waits for Play, and the other two lead the hand from cell 0 to cell 2 of the
    // row, the same move that the test makes.
    teach({{{8, 0}, kWaitsForPlay}, {{0, kRow}, kPoints}, {{2, kRow}, kPoints}});
    EXPECT_EQ(textOf("big_name_txt"), "Hello");
    EXPECT_FALSE(sees("HelpHand"));
    // Made while the page still waits for Play, so the board must not take it. The same move goes
    // through after Play.
    move(0, 2);
    EXPECT_EQ(status(), eLevelStatusPlayerTurn);

    tap("Play");
    EXPECT_EQ(textOf("big_name_txt"), "Tap");
    EXPECT_TRUE(sees("HelpHand"));
    tap("menu");
    EXPECT_FALSE(sees("menu_add"));

    move(0, 2);
    EXPECT_EQ(status(), eLevelStatusPlayerMoved);
    EXPECT_FALSE(sees("xml/helphandmenu.xml"));
    tap("menu");
    EXPECT_TRUE(sees("menu_add"));
}

TEST_F(Tutorial, APageStaysWhenTheFingerThatOpenedItLiftsOverPlay) {
    layPages(picture("Play", "20 20"));
    teach({{{8, 0}, kWaitsForPlay}});
    // The touch has no beginning here: it stands for a finger that was down before the page came,
    // so its lifting is no press of Play.
    touch(engine::TouchPhase::Ended, centreOf(*findPicture("Play")));
    EXPECT_EQ(textOf("big_name_txt"), "Hello");
}

TEST_F(Tutorial, APageWithoutAPlayButtonHoldsNothingAndGoesWithTheLevel) {
    layPages("");
    teach({{{8, 0}, kWaitsForPlay}});
    // Takes the expected warning out, as TearDown fails on any that is left.
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("Play")));
    move(0, 2);
    // The single move wins this level, so the page has to be gone although its step was never
    // answered.
    waitFor("NextButton");
    EXPECT_FALSE(sees("xml/helphandmenu.xml"));
}

}  // namespace
