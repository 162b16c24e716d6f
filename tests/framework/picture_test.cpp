/*
 * Builds pictures from attributes, lets a measured time pass and compares position, scale, turn,
 * opacity or sheet frame with the value worked out for that moment. Entrances and exits, sheet
 * animation, the drawing of a new look and copying from a template are covered. A picture must be
 * shown before its entrance runs, and checks in the middle of a movement allow for the length of a
 * frame.
 */
#include "framework_fixture.h"

namespace {

using Pictures = FrameworkTest;

// Eight frames in one second, 0.125 seconds each, in two rows of four.
const std::string kSheet =
    "Animation_count='8' Animation_length='1' Animation_columns_rows='4 2' PlayAnimation='1' ";
const std::string kSlideIn =
    "ChangeShowPos='1' ShowBeginPos='0 -100' ShowEndPos='0 0' ShowLenghtTimePos='0.5' ";

// Works back from the drawn part of the sheet, with frames of 40 by 20 units and four to a row. A
// rectangle at 80, 20 is column 2 of row 1, so frame 6.
int frameOf(const cPicture& picture) {
    const Rect rect = picture.sprite().textureRect();
    return static_cast<int>(rect.x / 40 + rect.y / 20 * 4);
}

TEST_F(Pictures, SlideInAndOutAlongTheSamePath) {
    cPicture& picture = pictureOf(kSlideIn + "ChangeHidePos='1'");
    picture.showPicture();
    EXPECT_EQ(picture.sprite().position().y, -100);
    run(0.25);
    EXPECT_NEAR(picture.sprite().position().y, -50, 0.2);
    run(0.3);
    EXPECT_EQ(picture.sprite().position().y, 0);
    EXPECT_EQ(picture.showState(), ePictureStateShown);

    // No hide positions or time are given, so the exit runs the entrance backwards: 0.1 of 0.5
    // seconds covers 20 of the 100 units. The picture stays visible until the exit is over.
    picture.hidePicture();
    run(0.1);
    EXPECT_NEAR(picture.sprite().position().y, -20, 0.2);
    EXPECT_TRUE(picture.isVisible());
    run(0.45);
    EXPECT_FALSE(picture.isVisible());
}

TEST_F(Pictures, GrowTurnAndFadeInThenWobbleToRest) {
    cPicture& picture = pictureOf(
        "ChangeShowScale='1' ShowBeginScale='0 0' ShowEndScale='2 2' ShowLenghtTimeScale='0.5' "
        "ChangeShowRotate='1' ShowBeginRotate='90' ShowLenghtTimeRotate='1' "
        "ChangeShowTransporent='1' ShowBeginTransporent='0' ShowLenghtTimeTransporent='1'",
        "<PostShow PostShow='1'/>");
    picture.showPicture();
    // A quarter second is half of the growth from 0 to 2, and a quarter of the turn and the fade.
    // The angle goes up from 90 by a quarter of the 90 degrees between its ends, to 112.5, and
    // 63.75 of 255 is cut to 63.
    run(0.25);
    EXPECT_NEAR(picture.sprite().scale().x, 1, 0.01);
    EXPECT_NEAR(picture.sprite().rotation(), 112.5, 0.1) << "always clockwise";
    EXPECT_EQ(picture.sprite().opacity(), 63);
    // At 1.1 seconds the longest entrance is over and the wobble has the scale off its end value,
    // to which it must return exactly.
    run(0.85);
    EXPECT_EQ(picture.showState(), ePictureStatePostShow);
    EXPECT_NE(picture.sprite().scale(), (Vec2{2, 2}));
    run(0.25);
    EXPECT_EQ(picture.sprite().scale(), (Vec2{2, 2}));
    EXPECT_EQ(picture.sprite().rotation(), 0);
    EXPECT_EQ(picture.sprite().opacity(), 255);
}

TEST_F(Pictures, WaitForAnotherByTheUncappedFrameTime) {
    cPicture& panel = pictureOf(kSlideIn);
    cPicture& button = pictureOf("");
    panel.showPicture();
    button.showPictureAfterAnotherPicture(panel, 0.3F);
    // A frame of a whole second moves the entrance by 0.05 only.
    for (int frame = 0; frame < 9; ++frame) step(1);
    EXPECT_FALSE(button.isVisible()) << "nine long frames are 0.45 s of the entrance";
    runUntil([&] { return panel.showState() == ePictureStateShown; });
    // The wait of 0.3 counts these frames in full: 0.2 is too short and 0.4 is enough. Capped like
    // the entrance, they would add up to 0.1.
    step(0.2F);
    EXPECT_FALSE(button.isVisible());
    step(0.2F);
    EXPECT_TRUE(button.isVisible());
}

TEST_F(Pictures, PlayTheirSheetsRowByRow) {
    cPicture& once = pictureOf(kSheet);
    cPicture& backwards = pictureOf(kSheet + "Animation_reverse='1' Animation_loop='1'");
    cPicture& late = pictureOf(kSheet);
    late.setAnimationTime(-0.5F);
    const auto frames = [&] {
        return std::tuple(frameOf(once), frameOf(backwards), frameOf(late));
    };
    // At 0.3 seconds two frames have passed, so the reversed sheet shows 7 - 2 = 5, and the late
    // one is still 0.2 seconds before its start. At 1.15 the first has stopped on 7, the loop is
    // 0.15 into its second run and the late one is at 0.65, frame 5.
    run(0.3);
    EXPECT_EQ(frames(), std::tuple(2, 5, 0));
    run(0.85);
    EXPECT_EQ(frames(), std::tuple(7, 6, 5));
    EXPECT_FALSE(once.isPlaying());

    // A frame beyond either end is held to the nearest one.
    for (const auto& [asked, shown] : {std::pair{10, 7}, {-3, 0}, {5, 5}}) {
        once.setPictureFrame(asked);
        step();
        EXPECT_EQ(frameOf(once), shown);
    }
}

TEST_F(Pictures, DrawANewLookAfterEachRunAndStayInPlace) {
    const std::string idle =
        "Animation_count='1' Animation_length='0' Animation_loop='1' PlayAnimation='1' ";
    cPicture& piece = pictureOf(idle + "ZSort='7'");
    piece.sprite().setPosition({5, 6});
    // With a length of 0 a run ends at each step, so a look is drawn each time. The number 26
    // comes up in about 25 of 100 draws, 500 of 2000, and the scale tells which look was drawn.
    piece.setPictureAnimateBust(pictureOf(idle + "Scale='1 1'"), 0);
    piece.setPictureAnimateBust(pictureOf(idle + "Scale='2 2'"), 1);
    piece.setPictureAnimateBust(pictureOf(idle + "Scale='3 3'"), 26);
    std::map<float, int> drawn;
    for (int frame = 0; frame < 2000; ++frame) {
        step();
        ++drawn[piece.sprite().scale().x];
    }
    EXPECT_EQ(drawn[2], 0) << "a chance of 1 is never taken";
    EXPECT_NEAR(drawn[3], 500, 70);
    EXPECT_EQ(piece.sprite().position(), (Vec2{5, 6}));
    EXPECT_EQ(piece.zOrder(), 7);
}

TEST_F(Pictures, ADrawnLookIsLaidOverTheFirstWhichLendsWhatItLacks) {
    const std::string idle =
        "Animation_count='1' Animation_length='0' Animation_loop='1' PlayAnimation='1' ";
    cPicture& piece = pictureOf(idle);
    piece.setPictureAnimateBust(pictureOf(idle, "<Text Text='7'/>"), 0);
    // A chance of 101 is certain to be taken, so a single step is enough.
    piece.setPictureAnimateBust(pictureOf(idle + "Scale='3 3'"), 101);
    step();
    EXPECT_EQ(piece.sprite().scale().x, 3);
    ASSERT_TRUE(piece.caption());
    EXPECT_EQ(piece.caption()->text(), "7");
}

TEST_F(Pictures, TakeATemplatesLookButNotItsPlaceOrTurn) {
    const std::string blend = "BlendSrc='GL_DST_COLOR' BlendDst='GL_ZERO' ";
    const cPicture& look = pictureOf(
        blend + "Blend='0' Pos='9 9' Scale='2 3' Rotate='45' ZSort='4'", "<Text Text='7'/>");
    cPicture& copy = *scene().addChild(cPicture::create());
    copy.setPicture(look);
    EXPECT_FALSE(copy.sprite().isVisible());
    // The template's scale of 2 by 3 arrives as 2 both ways.
    EXPECT_EQ(copy.sprite().scale(), (Vec2{2, 2}));
    EXPECT_EQ(copy.sprite().position(), Vec2{});
    EXPECT_EQ(copy.sprite().rotation(), 0);
    EXPECT_EQ(copy.zOrder(), 4);
    EXPECT_EQ(copy.caption()->text(), "7");
    // The blend functions count only once Blend is 1, as the second template shows.
    EXPECT_NE(copy.sprite().blend(), look.sprite().blend());
    copy.setPicture(pictureOf(blend + "Blend='1'"));
    EXPECT_EQ(copy.sprite().blend(), look.sprite().blend());
}

}  // namespace
