/*
 * Touches are sent through the fixture to pictures and buttons, and the tests compare the clicks
 * that come back with those expected. The controls report to one shared string, g_clicks, which
 * the fixture's constructor clears and most checks empty as they read it, so that one gesture's
 * clicks do not count towards the next. The first tests settle which control hears a press, a move
 * and a release; the later ones turn, scale and shift the nodes above a button and probe just
 * inside and outside its drawn edges.
 */
#include "framework_fixture.h"

namespace {

using engine::TouchPhase;

std::string g_clicks;

// The status picks its letter out of "dumc" by index, so a press on P adds "Pd " and a release on
// B adds "Bu ". A change to the order of the statuses needs the same change here.
void record(const sClick& click) { g_clicks += click.sender.name() + "dumc"[click.status] + ' '; }

struct Touches : FrameworkTest {
    Touches() {
        loadProfile();
        g_clicks.clear();
    }

    // The four rectangles lie 40 apart in the texture, which lets a test tell the drawn state from
    // the x of the sprite's rectangle.
    cButton& addButton(engine::Node& parent) {
        return *screenOf(
                    "<B NormalRect='0 0 40 20' HightRect='40 0 40 20' SelectedRect='80 0 40 20' "
                    "DisableRect='120 0 40 20'><Picture Texture='a.png' Pos='100 100'>"
                    "<Music><Sound file='click.ogg'/></Music></Picture></B>")
                    .button("B", parent)
                    .onClick(record);
    }
    std::string clicksOfTap(Vec2 point) {
        tapAt(point);
        return std::exchange(g_clicks, "");
    }
};

TEST_F(Touches, APressGoesOnToWhatIsBehindAndAClickDoesNot) {
    cPicture& behind = pictureOf("Pos='100 100'");
    behind.setClickUpDownMoveCancell(record, ePictureClickDown);
    behind.setClickUpDownMoveCancell(record, ePictureClickUp);
    // The picture reaches 20 across from its centre at 100, so x 120 still hits and 121 misses.
    EXPECT_EQ(clicksOfTap({120, 110}), "Pd Pu ") << "the edge counts";
    EXPECT_EQ(clicksOfTap({121, 110}), "");
    addButton(scene());
    // The button lies over the picture. The press passes through to P, but B takes the release, so
    // no "Pu" follows.
    EXPECT_EQ(clicksOfTap({100, 100}), "Pd Bu ");
}

TEST_F(Touches, MissAControlThatIsHiddenWithItsMenuInactiveOrDisabled) {
    engine::Node& menu = *scene().addChild(std::make_unique<engine::Layer>());
    // The button sits in a layer of its own inside the menu, so hiding the menu hides a
    // grandparent while the button and its parent stay visible themselves.
    cButton& button = addButton(*menu.addChild(std::make_unique<engine::Layer>()));
    menu.setVisible(false);
    EXPECT_EQ(clicksOfTap({100, 100}), "");
    menu.setVisible(true);
    button.activate_action(false);
    EXPECT_EQ(clicksOfTap({100, 100}), "");
    button.activate_action(true);
    button.setStatus(eButtonDisable);
    EXPECT_EQ(clicksOfTap({100, 100}), "");
    EXPECT_THAT(audio.effects, testing::IsEmpty());

    button.setStatus(eButtonNormal);
    EXPECT_EQ(clicksOfTap({100, 100}), "Bu ");
    EXPECT_THAT(audio.effects, testing::ElementsAre("click"));
}

TEST_F(Touches, AButtonShowsWhereTheFingerIs) {
    const cButton& button = addButton(scene());
    const Vec2 on{100, 100};
    const Vec2 off{0, 0};
    // The steps run as one sequence, each starting from the state the last one left. A pressed
    // button stays selected when the finger slides off, and a release out there gives no click; a
    // touch that began elsewhere merely highlights it in passing.
    const std::tuple<TouchPhase, Vec2, eButtonStatus> steps[] = {
        {TouchPhase::Began, on, eButtonSelected}, {TouchPhase::Moved, off, eButtonSelected},
        {TouchPhase::Ended, off, eButtonNormal},  {TouchPhase::Began, off, eButtonNormal},
        {TouchPhase::Moved, on, eButtonHight},    {TouchPhase::Moved, off, eButtonNormal}};
    for (const auto& [phase, point, status] : steps) {
        touch(phase, point);
        EXPECT_EQ(button.sprite().textureRect().x, 40 * static_cast<int>(status));
    }
    EXPECT_EQ(g_clicks, "");
    touch(TouchPhase::Began, on);
    touch(TouchPhase::Cancelled, on);
    EXPECT_EQ(g_clicks, "Bu ") << "a cancelled touch counts as lifted";
}

TEST_F(Touches, AControlAnswersOnlyTheReleaseOfATouchThatWentDownOnIt) {
    engine::Node& menu = *scene().addChild(std::make_unique<engine::Layer>());
    addButton(menu);
    cPicture& icon = pictureOf("Pos='300 100'");
    icon.setClickUpDownMoveCancell(record, ePictureClickUp);
    const Vec2 on_button{100, 100};
    const Vec2 on_icon{300, 100};
    const Vec2 between{200, 100};
    struct Case {
        Vec2 down;
        bool hidden_at_press;
        Vec2 up;
        const char* clicks;
    };
    // Just the first case presses and releases on the same visible control; the others differ from
    // it in where the finger went down or in what was hidden then.
    for (const auto& [down, hidden_at_press, up, clicks] : {
             Case{on_button, false, on_button, "Bu "},
             Case{between, false, on_button, ""},
             Case{on_icon, false, on_button, ""},
             Case{on_button, true, on_button, ""},
             Case{on_icon, true, on_icon, ""},
             Case{between, false, on_icon, ""},
         }) {
        menu.setVisible(!hidden_at_press);
        icon.setVisible(!hidden_at_press);
        touch(TouchPhase::Began, down);
        // Both controls are back before the finger moves, so a missing click can come from nothing
        // but the press.
        menu.setVisible(true);
        icon.setVisible(true);
        touch(TouchPhase::Moved, up);
        touch(TouchPhase::Ended, up);
        EXPECT_EQ(std::exchange(g_clicks, ""), clicks) << down.x << " to " << up.x;
    }
}

TEST_F(Touches, WhatThePressDidNotReachHearsNothingOfTheRestOfTheTouch) {
    const auto addDraggableButton = [&] {
        cButton& button = addButton(scene());
        button.setClickUpDownMoveCancell(record, ePictureClickMove);
        return &button;
    };
    const auto dragOverButton = [&] {
        // The point is still on the button, so its silence is not due to a miss.
        touch(TouchPhase::Moved, {101, 100});
        touch(TouchPhase::Ended, {101, 100});
        return std::exchange(g_clicks, "");
    };
    cButton* button = addDraggableButton();
    cPicture& cover = pictureOf("Pos='100 100'");
    cover.setClickUpDownMoveCancell(
        [](const sClick& click) {
            record(click);
            click.touch.stopPropagation();
        },
        ePictureClickDown);
    touch(TouchPhase::Began, {100, 100});
    cover.setVisible(false);
    EXPECT_EQ(dragOverButton(), "Pd ") << "the cover took the press, and went";

    scene().removeChild(button);
    touch(TouchPhase::Began, {100, 100});
    button = addDraggableButton();
    EXPECT_EQ(dragOverButton(), "") << "the button came after the press";
    EXPECT_EQ(button->status(), eButtonNormal);
    EXPECT_EQ(clicksOfTap({100, 100}), "Bu ");
}

TEST_F(Touches, ReachNothingBeyondTheEdgeOfTheScreen) {
    cButton& button = addButton(scene());
    // Half of the button now hangs over the left edge: it spans x from -20 to 20, so both points
    // lie on it and the screen's edge alone tells them apart.
    button.sprite().setPosition({0, 100});
    const Vec2 inside{5, 100};
    const Vec2 outside{-5, 100};
    drag(outside, inside);
    drag(inside, outside);
    EXPECT_EQ(button.status(), eButtonNormal);
    EXPECT_EQ(clicksOfTap(outside), "");
    EXPECT_EQ(clicksOfTap(inside), "Bu ");
}

TEST_F(Touches, FollowAScaledLayerThatIsTurnedByAQuarter) {
    engine::Node& map = *scene().addChild(std::make_unique<engine::Layer>());
    map.setPosition({560, 0});
    map.setRotation(-90);
    map.setScale(2);
    const Vec2 centre = centreOf(addButton(map));
    // Doubled and turned by a quarter, the 40 by 20 button covers 40 across and 80 upwards, so it
    // reaches 20 and 40 from its centre.
    EXPECT_EQ(clicksOfTap(centre + Vec2{19, 39}), "Bu ");
    EXPECT_EQ(clicksOfTap(centre + Vec2{21, 0}), "");
    EXPECT_EQ(clicksOfTap(centre + Vec2{0, 41}), "");
}

TEST_F(Touches, FollowAPanelAtAnyAngleAndScale) {
    // The button lies at the panel's centre, which stays in the middle of the screen.
    cPicture& panel =
        *screenOf("<P><Picture Texture='a.png' Rect='0 0 200 200' Pos='280 160'/></P>")
             .picture("P", scene());
    const cButton& button = addButton(panel.sprite());
    for (const auto& [angle, scale] : {std::pair{180.0F, 1.0F}, std::pair{-180.0F, 2.0F},
                                       std::pair{45.0F, 1.0F}, std::pair{-30.0F, 2.0F}}) {
        panel.sprite().setRotation(angle);
        panel.sprite().setScale(scale);
        // The axes carry the panel's turn and its scale, so the probes are in the button's own
        // units: at scale 2 its long edge is 40 from the centre and they fall at 38 and 42.
        const engine::Affine drawn = button.sprite().transformToScene();
        const Vec2 centre = centreOf(button);
        // The button is 40 by 20: just inside and just outside its drawn edges.
        for (const auto& [towards, half] :
             {std::pair{drawn.x_axis, 20.0F}, {drawn.y_axis, 10.0F}}) {
            EXPECT_EQ(clicksOfTap(centre + towards * (half - 1)), "Bu ") << angle;
            EXPECT_EQ(clicksOfTap(centre + towards * (half + 1)), "") << angle;
        }
    }
}

TEST_F(Touches, FollowTheScreenThatHoldsAPanelWhenItSwings) {
    // As a level's screens swing about the middle of the screen midway through a turn.
    engine::Node& screen = *scene().addChild(std::make_unique<engine::Layer>());
    cPicture& panel =
        *screenOf("<P><Picture Texture='a.png' Rect='0 0 200 200' Pos='380 160'/></P>")
             .picture("P", screen);
    const cButton& button = addButton(panel.sprite());
    for (const float swing : {30.0F, -135.0F}) {
        screen.setRotation(swing);
        // This position keeps the point 240 160 in place: the layer turns about its origin, and
        // the shift makes up for where that turn would carry the point.
        screen.setPosition(Vec2{240, 160} -
                           engine::Affine::place({}, swing, {1, 1}).applyToDirection({240, 160}));
        const engine::Affine drawn = button.sprite().transformToScene();
        const Vec2 centre = centreOf(button);
        for (const auto& [towards, half] :
             {std::pair{drawn.x_axis, 20.0F}, {drawn.y_axis, 10.0F}}) {
            EXPECT_EQ(clicksOfTap(centre + towards * (half - 1)), "Bu ") << swing;
            EXPECT_EQ(clicksOfTap(centre - towards * (half + 1)), "") << swing;
        }
    }
}

}  // namespace
