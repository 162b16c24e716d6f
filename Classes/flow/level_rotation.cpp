// Turning the interface with the device.

#include <initializer_list>

#include "board/board.h"
#include "engine/engine.h"
#include "flow/game_play_menu.h"
#include "flow/help_menu.h"
#include "flow/level.h"
#include "flow/main_menu.h"
#include "flow/menu_game_over.h"
#include "flow/pre_start_menu.h"
#include "flow/select_lang_menu.h"
#include "flow/select_troop.h"
#include "meta/buy_gold_menu.h"
#include "meta/fortune_menu.h"
#include "meta/like_menu.h"
#include "meta/map_right_menu.h"
#include "meta/sunduk_menu.h"
#include "meta/teleport_menu.h"
#include "meta/world.h"

namespace {

constexpr double kTiltThreshold = 0.77F;  // in g
constexpr float kHoldLimit = 0.5F;
constexpr float kRotateDuration = 0.2F;

float degreesOf(eOrientDisplayDevice orientation) {
    return cLevel::getDefauteRotate(orientation) * 180;
}

// Three quarters one way are the quarter that the device turned the other way. A half turn goes
// either way, and keeps the plain one.
float shorterTurn(float degrees) {
    if (degrees > 180) return degrees - 360;
    if (degrees < -180) return degrees + 360;
    return degrees;
}

// For a screen whose own layout leaves it unturned where it stands.
void swingAboutTheMiddle(engine::Node& screen, float degrees) {
    screen.setRotation(degrees);
    screen.setPosition(
        engine::Affine::turnAbout(engine::view().visibleSize().half(), degrees).origin);
}

template <class... Screens>
void turnThoseThatExist(float angle, Screens*... screens) {
    ((screens ? screens->updateOrient(angle) : void()), ...);
}

}  // namespace

float cLevel::getDefauteRotate(eOrientDisplayDevice orientation) {
    switch (orientation) {
        case eOrientLeft: return -0.5F;
        case eOrientRight: return 0.5F;
        case eOrientUpsideDown: return -1;
        default: return 0;
    }
}

float cLevel::settledAngle() const { return degreesOf(m_orient_target); }

eOrientDisplayDevice cLevel::layoutOrient() const {
    return m_rotating && m_rotate_time * 2 > kRotateDuration ? m_orient_target : m_orient;
}

float cLevel::layoutAngle() const { return degreesOf(layoutOrient()); }

std::optional<eOrientDisplayDevice> cLevel::orientationHeld() {
    const engine::Acceleration gravity = engine::device().acceleration();
    std::optional<eOrientDisplayDevice> held;
    if (gravity.x > kTiltThreshold) held = eOrientLeft;
    if (gravity.x < -kTiltThreshold) held = eOrientRight;
    if (gravity.y > kTiltThreshold) held = eOrientUpsideDown;
    if (gravity.y < -kTiltThreshold) held = eOrientUpright;
    return held;
}

// The interface starts as the device is held, so that the title does not spin at every launch.
// Lying flat, it turns to the left side, the way the game has always started.
void cLevel::startOpeningRotation() {
    const std::optional<eOrientDisplayDevice> held = orientationHeld();
    if (held) {
        m_orient = *held;
        m_angle = degreesOf(*held);
    }
    startRotation(held.value_or(eOrientLeft));
}

void cLevel::orientationDeviceChangedDetect(float dt) {
    if (m_gravity.x > kTiltThreshold) holdOrientation(eOrientLeft, dt);
    if (m_gravity.x < -kTiltThreshold) holdOrientation(eOrientRight, dt);
    if (m_gravity.y > kTiltThreshold) holdOrientation(eOrientUpsideDown, dt);
    if (m_gravity.y < -kTiltThreshold) holdOrientation(eOrientUpright, dt);
    if (m_rotating) stepRotation(dt);
}

void cLevel::holdOrientation(eOrientDisplayDevice held, float dt) {
    if (held == m_orient) return;
    if (m_orient_candidate != held) m_hold_time = 0;
    m_orient_candidate = held;
    m_hold_time += dt;
    if (m_hold_time <= kHoldLimit) return;
    if (m_rotating) {
        m_hold_time = 0;
    } else {
        startRotation(held);
    }
}

void cLevel::startRotation(eOrientDisplayDevice target) {
    m_rotating = true;
    m_orient_target = target;
    m_rotate_time = 0;
}

void cLevel::stepRotation(float dt) {
    m_rotate_time += dt;
    if (m_rotate_time > kRotateDuration) return completeRotation();
    const float from = degreesOf(m_orient);
    const float turn = shorterTurn(degreesOf(m_orient_target) - from);
    m_angle = from + turn * m_rotate_time / kRotateDuration;
    turnScreens(false);
}

void cLevel::completeRotation() {
    if (!m_rotating) return;
    m_orient = m_orient_target;
    m_angle = degreesOf(m_orient);
    turnScreens(true);
    m_rotating = false;
}

void cLevel::turnScreens(bool is_over) {
    // The dialogs turn about the middle of the screen, which is a swing of their layout.
    turnThoseThatExist(m_angle, m_shop, m_start_dialog, m_teleport_menu, m_lang_menu, m_main_menu,
                       m_chest_menu, m_fortune_menu, m_like_menu);
    swingMap(is_over);
    swingLevel();
}

// The map has a layout for each way the device is held and none in between, so it is laid out for
// the nearer end of a turn and swings, with its side menu and the dialogs over it, as one picture.
void cLevel::swingMap(bool is_over) {
    if (!m_world) return;
    if (is_over || m_world->laidOutFor() != layoutOrient()) m_world->updateOrient(m_angle);
    const float swing = m_angle - layoutAngle();
    m_world->swing(swing);
    if (m_side_menu) swingAboutTheMiddle(*m_side_menu, swing);
}

// The board's cells stand where they are in every turn, and the pieces and panels turn on them, so
// that a level turned piece by piece would show its parts at two angles at once. It is laid out for
// one end of the turn at a time instead, and all of it swings about the middle of the screen.
void cLevel::swingLevel() {
    turnThoseThatExist(layoutAngle(), m_result_menu);
    // The board lays itself out only while `m_rotating` is set.
    if (m_board) m_board->changeOrient();

    const float swing = m_angle - layoutAngle();
    for (engine::Node* const screen : std::initializer_list<engine::Node*>{
             m_board, m_hud, m_targets_panel, m_result_menu, m_help_menu}) {
        if (screen) swingAboutTheMiddle(*screen, swing);
    }
}
