/*
 * Plays small drawn levels to a win or a loss and checks what the result menu shows against what
 * the saved progress holds. The win tests also close the game before the menu comes, to see that
 * the win is kept whole. The loss tests start from a board that is lost at once and follow the
 * menu's buttons to the shop, a restart or further play. The count-up is also stepped alone,
 * without a level.
 */
#include <functional>
#include <ostream>

#include "flow/count_up.h"
#include "flow/menu_game_over.h"
#include "flow_fixture.h"

namespace {

class Result : public FlowTest {
protected:
    /// A board without room for a move, whose target is out of reach.
    void loseWith(int white, int black) {
        // The separator comes before the first piece too, as 0 % kBoardWidth is 0: one white and
        // two black give "/ w b b ".
        std::string drawing;
        for (int i = 0; i < white + black; ++i) {
            drawing += engine::concat(i % kBoardWidth == 0 ? "/ " : "", i < white ? "w " : "b ");
        }
        play(0, {drawing, {{{eWinShare, 99}}}});
        waitFor(eLevelStatusResult);
    }

    // Other menus have an Exit as well, so each search names this menu. The result keeps the order
    // of the list below, which ElementsAre relies on.
    std::vector<std::string> buttons() const {
        std::vector<std::string> shown;
        for (const std::string name :
             {"NextButton", "RestartButton", "GotoMainButton", "Buy", "Exit"}) {
            if (sees("xml/menugameover.xml>" + name)) shown.push_back(name);
        }
        return shown;
    }
};

// The life that the start took is back and the whole score is saved while the text still reads 0.
// Points added later are likewise saved at once and shown a second later.
TEST_F(Result, AWinSavesItsScoreAndTheLifeAtOnceAndCountsUp) {
    play(0, rowOf("w b * b * b b"));
    move(0, 2);
    move(2, 4);
    waitFor("NextButton");
    const int score = board().getPlayerPoints() + 71 * 100 + 3 * 100;
    EXPECT_EQ(savedProgress("TotalPoints"), score);
    EXPECT_EQ(savedProgress("Life"), 5);
    EXPECT_EQ(textOf("win_total_txt"), "0");
    EXPECT_TRUE(sees("xml/menugameover.xml>Star1"));
    EXPECT_FALSE(sees("xml/menugameover.xml>Star2"));
    run(1);
    EXPECT_EQ(textOf("win_total_txt"), std::to_string(score));

    game().m_result_menu->addWinPoints(50);
    EXPECT_EQ(savedProgress("TotalPoints"), score + 50);
    run(1);
    EXPECT_EQ(textOf("win_total_txt"), std::to_string(score + 50));
}

/// What a win of the second level leaves in the saved progress.
struct Kept {
    long long stars, next_open, level, world_stars, points, lives;
    bool operator==(const Kept&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Kept& kept) {
        return out << "stars " << kept.stars << ", next open " << kept.next_open << ", Level "
                   << kept.level << ", world's stars " << kept.world_stars << ", points "
                   << kept.points << ", lives " << kept.lives;
    }
};

class KeptWin : public Result {
protected:
    static constexpr int kPointsBefore = 1000;
    // The start leaves 2 of these and the win brings back 3; a life given back twice would make 4.
    static constexpr int kLivesBefore = 3;

    /// Starts the second level, whose one move wins it with a star.
    void playToTheLastMove() {
        setCampaignAt(1);
        setProgress("Life", kLivesBefore);
        setProgress("TotalPoints", kPointsBefore);
        play(1, rowOf("w b *"));
        move(0, 2);
    }
    Kept kept() const {
        return {savedRecord(1, "star_count"), savedRecord(2, "status"),
                savedProgress("Level"),       savedProgress("count_star_world_1"),
                savedProgress("TotalPoints"), savedProgress("Life")};
    }
};

TEST_F(KeptWin, AGameClosedAtAnyMomentAfterTheLastMoveKeepsAllOfTheWinOnce) {
    playToTheLastMove();
    const int writes_before = files.writes;
    waitFor("NextButton");
    run(1);
    EXPECT_EQ(files.writes, writes_before + 1) << "one save, which no close can split";
    const int score = std::stoi(textOf("win_total_txt"));
    // One star, the next level's status, the campaign moved on to level 2, the world's 3 stars
    // plus the new one, the score on top of the old points, and the life returned.
    const Kept whole{1, 1, 2, 3 + 1, kPointsBefore + score, kLivesBefore};
    EXPECT_EQ(kept(), whole) << "the count-up adds nothing";

    const std::pair<const char*, std::function<void()>> moments[] = {
        {"the ribbon",
         [&] {
             waitFor(eLevelStatusWinWait);
             run(1.5F);
             EXPECT_TRUE(sees("Level_completed_txt"));
         }},
        {"the flight", [&] { waitFor(eLevelStatusEndExplode); }},
    };
    // Each round sets the campaign up afresh and must reach the same score, since it is compared
    // with the undisturbed win.
    for (const auto& [moment, wait] : moments) {
        playToTheLastMove();
        wait();
        quit();
        EXPECT_EQ(kept(), whole) << "closed under " << moment;
    }

    startAndPlay();
    EXPECT_EQ(findPicture("player_def")->position(),
              findPicture("level_3")->position() + Vec2(-15, 20));
    tapLevel(2);
    EXPECT_EQ(textOf("level_numbers"), "1 - 3");
}

TEST_F(KeptWin, AWinAfterASecondChanceIsKeptWithTheGoldSpent) {
    setCampaignAt(1);
    setProgress("Gold", 9);
    setProgress("TotalPoints", 0);
    play(1, rowOf("w b b w", {{{eWinShare, 99}}}));
    waitFor(eLevelStatusResult);
    tap("Buy");
    EXPECT_EQ(savedProgress("Gold"), 0);
    // Either crow may be the one taken. Without the left one the row is w . b w, and 3 jumps over
    // 2 to 1; otherwise it is w b . w, and 0 jumps over 1 to 2.
    const bool left_crow_gone = board().cell({1, kRow}).is_empty;
    left_crow_gone ? move(3, 1) : move(0, 2);
    waitFor(eLevelStatusWinWait);
    run(1.5F);
    quit();
    EXPECT_EQ(savedProgress("Gold"), 0);
    EXPECT_GT(savedProgress("TotalPoints"), 0);
    EXPECT_EQ(savedRecord(2, "status"), 1);
    EXPECT_EQ(savedProgress("Level"), 2);
    EXPECT_EQ(savedProgress("Life"), 5);
}

// The 80 frames make one second, and the first 32, or 0.4 seconds, must show 0. Then 12000 takes
// 16 frames, 0.2 seconds, at about 750 each, while 100 goes up by 10 and needs only 10 frames.
TEST(CountUp, WaitsAndThenArrivesInAFifthOfASecondByAtLeastTen) {
    for (const auto& [score, steps] : {std::pair{12000, 16}, std::pair{100, 10}, std::pair{0, 0}}) {
        cCountUp count(score);
        int changes = 0;
        for (int frame = 1; frame <= 80; ++frame) {
            changes += count.step(0.0125F);
            EXPECT_TRUE(frame > 32 || count.shown() == 0);
        }
        EXPECT_NEAR(changes, steps, 1);
        EXPECT_EQ(count.shown(), score);
    }
}

TEST_F(Result, TheSecondChanceIsOfferedFrom21To59Percent) {
    const std::vector<std::string> offer{"Buy", "Exit"};
    const std::vector<std::string> loss{"RestartButton"};
    // White's share decides: 1 of 5 is 20% and 3 of 5 is 60%, both just outside, while 3 of 14 is
    // 21.4% and 13 of 22 is 59.1%, both still inside.
    const struct {
        int white;
        int black;
        const std::vector<std::string>& buttons;
    } cases[] = {{1, 4, loss}, {3, 11, offer}, {13, 9, offer}, {3, 2, loss}};
    for (const auto& ending : cases) {
        loseWith(ending.white, ending.black);
        EXPECT_EQ(buttons(), ending.buttons) << board().getPlayerPercent();
    }
}

// Buying removes one of the two black pieces and takes no further life: the 4 is what the start
// left.
TEST_F(Result, TheSecondChanceCostsNineGoldAndPlayGoesOn) {
    setProgress("Gold", 9);
    loseWith(1, 2);
    tap("Buy");
    EXPECT_EQ(savedProgress("Gold"), 0);
    EXPECT_EQ(board().pieceCount(ePlayerBlack), 1);
    EXPECT_EQ(board().getPlayerCountTurn(), 2);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_EQ(savedProgress("Life"), 4);
}

// One gold short, the tap spends nothing and removes no piece, so the same offer can return after
// the shop.
TEST_F(Result, WithoutTheGoldTheShopOpensAndTheOfferComesBack) {
    setProgress("Gold", 8);
    loseWith(1, 2);
    tap("Buy");
    EXPECT_THAT(buttons(), IsEmpty());
    tap("button_buy_exit");
    EXPECT_THAT(buttons(), ElementsAre("Buy", "Exit"));
    EXPECT_EQ(savedProgress("Gold"), 8);
    EXPECT_EQ(board().pieceCount(ePlayerBlack), 2);
}

TEST_F(Result, EachFaceShowsOnlyItsOwnButtons) {
    loseWith(1, 2);
    tap("xml/menugameover.xml>Exit");
    EXPECT_THAT(buttons(), ElementsAre("RestartButton"));
    tap("menu");
    tap("button_exit");
    EXPECT_THAT(buttons(), ElementsAre("GotoMainButton"));
}

// The leave screen opens after the winning move but before the win is announced, so the win has to
// clear it away itself.
TEST_F(Result, AWinUnderTheLeaveScreenClosesItAndCannotBeSkipped) {
    play(0, rowOf("w b ."));
    move(0, 2);
    tap("menu");
    tap("button_exit");
    ASSERT_THAT(buttons(), ElementsAre("GotoMainButton"));

    waitFor(eLevelStatusWinWait);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_FALSE(sees("menu_add"));
    waitFor(eLevelStatusResult);
    EXPECT_THAT(buttons(), ElementsAre("NextButton"));
}

}  // namespace
