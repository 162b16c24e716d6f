// How the map turns with the device and scrolls.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "framework/button.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"
#include "meta/world.h"

using namespace meta;

namespace {

constexpr float kMapWidth = 1400;
constexpr float kTurnedIconScale = 0.7F;

// Between the screen's edge and the level before the player's.
constexpr float kUprightFocusMargin = 150;
constexpr float kTurnedFocusMargin = 100;
constexpr float kGlideSpeed = 1000;

// The map follows a finger at half its speed, and the inertia adds the rest.
constexpr float kDragShare = 0.5F;
constexpr float kInertiaTime = 0.3F;
// Turns the last move of the finger into a speed: a move of 10 gives 170 units a second, which
// over 0.3 seconds carries the map about 51 units further.
constexpr float kInertiaPerUnit = 17;

// The turned map is enlarged until its height fills the screen's long side.
float turnedScale() {
    // A screen of 960 by 640 gives 1.5.
    const Size screen = engine::view().visibleSize();
    return screen.width / screen.height;
}

}  // namespace

bool cWorld::isTurned() {
    const eOrientDisplayDevice layout = controller().layoutOrient();
    return layout == eOrientLeft || layout == eOrientRight;
}

sPlayerView cWorld::playerView() {
    const Size screen = engine::view().visibleSize();
    sPlayerView view;
    view.degrees = cLevel::getDefauteRotate(controller().layoutOrient()) * 180;
    // Held in portrait, the player sees the screen's height as width, so the sides change places.
    view.size = isTurned() ? Size{screen.height, screen.width} : screen;
    view.to_screen = engine::Affine::place({}, view.degrees, {1, 1});
    // Turned about the screen's middle.
    view.to_screen.origin = screen.half() - view.to_screen.applyToDirection(view.size.half());
    return view;
}

// Projects the move on the view's two axes. This undoes the turn without an inverse matrix because
// the axes have length 1, the view being built with a scale of 1.
Vec2 sPlayerView::fromScreen(Vec2 move) const {
    const auto along = [move](Vec2 axis) { return move.x * axis.x + move.y * axis.y; };
    return {along(to_screen.x_axis), along(to_screen.y_axis)};
}

cWorld::cWorld() {
    const Size screen = engine::view().visibleSize();
    const float zoom = turnedScale();
    // The furthest scroll to the left, at which the map's right end meets the screen's edge: a
    // width of 960 gives 960 - 1400 = -440.
    m_limit_upright = std::trunc(screen.width - kMapWidth);
    // The scroll is applied inside the enlarged map, so the limit is divided by the zoom. For 960
    // by 640 that is 640 - 1.5 * 1400 = -1460, and then -973.
    m_limit_turned = std::trunc(std::trunc(screen.height - zoom * kMapWidth) / zoom);
}

// The map has a layout for each way the device is held, and none in between.
void cWorld::updateOrient(float angle) {
    m_laid_out_for = controller().layoutOrient();
    // Set before the rest, since the scroll limit and the placing of the counters both depend on
    // it.
    m_turned = isTurned();
    setScale(m_turned ? turnedScale() : 1);
    swing(0);
    reScaleOrient(m_turned ? kTurnedIconScale : 1);
    updateWorldPos();
    // Which counters it leaves in view depends on their places.
    controller().m_side_menu->updateOrient(angle);
}

// The angle counts from the layout, not from the last swing, so calls do not add up and 0 puts the
// map back in place.
void cWorld::swing(float degrees) {
    const sPlayerView view = playerView();
    const engine::Affine turn =
        engine::Affine::turnAbout(engine::view().visibleSize().half(), degrees);
    setRotation(view.degrees + degrees);
    setPosition(turn.apply(view.to_screen.origin));
}

void cWorld::reScaleOrient(float scale) {
    m_icon_scale = scale;
    for (const sWorldCell& cell : m_cells) cell.button->setRestingScale(scale);
    for (const sWorldObject& object : m_objects) object.picture->setRestingScale(scale);
}

void cWorld::updateWorldPos() {
    // Clamped here, so callers may set m_scroll beyond the limits and leave the correction to this
    // method.
    m_scroll = clampedScroll(m_scroll);
    const Vec2 shift = scrollShift();
    placeMarker();
    for (const sWorldCell& cell : m_cells) {
        if (m_turned) cell.button->setRestingScale(m_icon_scale);
        cell.button->setPosition(cell.position + shift);
    }
    for (cPicture* const part : {m_portal, m_whirl}) {
        part->setRestingScale(m_icon_scale);
        // Both parts take the whirl's position, which keeps the portal centred in it.
        part->sprite().setPosition(m_whirl->lookPosition() + Vec2{m_scroll, 0});
    }
    for (const sWorldLine& line : m_lines) line.picture->setPosition(line.position + shift);
    for (const sWorldObject& object : m_objects) {
        // The object's own place goes to the sprite and the scroll to the picture, so a scroll
        // leaves the place untouched.
        object.picture->sprite().setPosition(object.position);
        object.picture->setPosition(shift);
    }
    placeHud();
}

const sWorldCell& cWorld::cellAt(int level) const {
    return m_cells[std::clamp(level, 0, kLevelsPerWorld - 1)];
}

float cWorld::clampedScroll(float scroll) const {
    // The upper bound is applied last, so a screen wider than the map, whose limit is positive,
    // still gets 0. std::clamp would not allow a lower bound above the upper one.
    return std::min(std::max(scroll, m_turned ? m_limit_turned : m_limit_upright), 0.0F);
}

float cWorld::scrollToLevel(int level) const {
    // Negative for levels to the right of the first: with the first at 150 and the level at 650,
    // the scroll is -500.
    return m_cells.front().position.x - cellAt(level).position.x;
}

Vec2 cWorld::scrollShift() const { return {std::trunc(m_scroll), 0}; }

void cWorld::scrollBy(float distance) {
    m_scroll += distance;
    updateWorldPos();
}

void cWorld::set_focus_profile() {
    const int newest_world = profile().Level / kLevelsPerWorld;
    const bool waits_at_portal = profile().OpenWorld < newest_world;
    // Aims at the level before the player's, so that it stays in view. A player who has finished a
    // world but not opened the next is taken to the last level, beside which no newer one exists
    // here.
    const int level = (waits_at_portal ? kLevelsPerWorld : profile().toLocalLevel()) - 1;
    // On the first level there is none before it, and the scroll stays as it was.
    if (level < 0) return;
    const float margin = m_turned ? kTurnedFocusMargin : kUprightFocusMargin;
    m_scroll = clampedScroll(margin - cellAt(level).position.x);
}

void cWorld::set_focus_map(int level) {
    m_scroll = scrollToLevel(level);
    updateWorldPos();
}

void cWorld::glideTo(int level) {
    m_focus_on = true;
    m_focus_target = std::trunc(scrollToLevel(level));
}

void cWorld::stepGlide(float dt) {
    if (!m_focus_on) return;
    // Clamped every frame, since a turn of the device moves the limit.
    const float remaining = clampedScroll(m_focus_target) - m_scroll;
    const float reach = kGlideSpeed * dt;
    // The last step covers just what remains, so the map lands on its target without swinging past
    // it. At 0.016 seconds a frame the reach is 16: with 500 left it moves 16, with 10 left it
    // moves 10 and stops.
    m_focus_on = std::abs(remaining) > reach;
    scrollBy(m_focus_on ? std::copysign(reach, remaining) : remaining);
}

void cWorld::stepInertia(float dt) {
    if (m_inertia_time <= 0) return;
    m_inertia_time -= dt;
    scrollBy(m_inertia_speed * dt);
}

void cWorld::onTouchesBegan(engine::TouchEvent& touch) {
    m_touch_start = touch.location();
    m_travel = {};
}

void cWorld::onTouchesMoved(engine::TouchEvent& touch) {
    // The start point moves along even while the map is paused. Otherwise the first move after a
    // pause would count the whole way since then and make the map jump.
    const Vec2 move = touch.location() - std::exchange(m_touch_start, touch.location());
    if (!isVisible() || m_paused) return;
    const float distance = playerView().fromScreen(move).x;
    m_inertia_time = kInertiaTime;
    m_inertia_speed = distance * kInertiaPerUnit;
    scrollBy(distance * kDragShare);
    m_travel += move;
    // Once the touch has become a drag, the buttons stop reacting, so lifting the finger over a
    // level does not open it.
    if (isDrag(m_travel)) setTappable(false);
}

// The map hears of a touch after everything that stands on it.
void cWorld::onTouchesEnded(engine::TouchEvent& /*touch*/) {
    // A tap may just have opened a menu and paused the map; switching taps on then would let
    // touches through to the buttons beneath it.
    if (!m_paused) setTappable(true);
}
