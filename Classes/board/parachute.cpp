/*
 * Lets a chick drift down the screen, swinging, and pays the player for tapping it. The
 * constructor picks a random start outside the view, a speed and a swing phase; `drift` then has
 * to be called with each time step to move it. Both ask the layout which way is down, because on a
 * sideways layout the chick travels along x. A tap changes the frame and the speed, and sends
 * points to the result menu and the position to the board, if there still is one.
 */
#include "board/parachute.h"

#include <cmath>

#include "board/board.h"
#include "flow/level.h"
#include "flow/menu_game_over.h"

namespace {

constexpr int kDepth = 5000;
constexpr int kDriftingFrame = 0;
constexpr int kTappedFrame = 1;
constexpr int kWinPoints = 50;
constexpr float kTappedSpeed = 400;
constexpr float kSwingDegrees = 20;

float randomFrom(int first, int count) { return static_cast<float>(first + randomBelow(count)); }

bool isPortrait() {
    const eOrientDisplayDevice orientation = cLevel::getInstance()->layoutOrient();
    return orientation == eOrientLeft || orientation == eOrientRight;
}

}  // namespace

cParachute::cParachute(const cPicture& look) {
    setName(look.name());
    setPicture(look);
    setZOrder(kDepth);
    setPictureFrame(kDriftingFrame);
    showPicture();
    setClickUpDownMoveCancell(clickOnParashut, ePictureClickDown);

    // A random phase keeps several chicks from swinging in step.
    m_swing = randomFrom(0, 100);
    setPosition(isPortrait() ? Vec2{-randomFrom(180, 300), randomFrom(0, 320)}
                             : Vec2{randomFrom(0, 480), randomFrom(400, 440)});
    m_speed = randomFrom(50, 150) / 3;
}

void cParachute::drift(float dt) {
    const Vec2 down = isPortrait() ? Vec2{1, 0} : Vec2{0, -1};
    setPosition(position() + down * (m_speed * dt));
    m_swing += dt;
    sprite().setRotation(cLevel::getInstance()->layoutAngle() + kSwingDegrees * std::cos(m_swing));
}

// The tap is the parachute's alone, so that a button drawn under it does not take it too.
void cParachute::clickOnParashut(const sClick& click) {
    click.touch.stopPropagation();
    auto& parachute = static_cast<cParachute&>(click.sender);
    parachute.setPictureFrame(kTappedFrame);
    parachute.m_speed = kTappedSpeed;

    const cLevel& controller = *cLevel::getInstance();
    controller.m_result_menu->addWinPoints(kWinPoints);
    if (controller.m_board) controller.m_board->rewardParachute(parachute.position());
}
