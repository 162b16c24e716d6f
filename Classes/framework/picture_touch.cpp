// A picture's hit test and click callbacks.

#include <cmath>
#include <utility>

#include "framework/music.h"
#include "framework/picture.h"

namespace {

Vec2 swapped(Vec2 v) { return {v.y, v.x}; }

}  // namespace

void cPicture::setClickUpDownMoveCancell(ClickCallback callback, ePictureClickStatus status) {
    setTouchEnabled(true);
    if (static_cast<std::size_t>(status) < m_callbacks.size()) m_callbacks[status] = callback;
}

// Only the parent is taken into account, so it must itself be placed in design coordinates: a
// panel's sprite or a screen's layer. Its scale counts only while it is turned.
bool cPicture::PictureBoundingBox(Vec2 point) const {
    if (!m_active || !m_has_look || !m_sprite->isVisibleInTree()) return false;

    Vec2 half = m_sprite->boundingBox().size().half();
    Vec2 centre = m_sprite->position() + position();
    if (const Node* const holder = parent()) {
        const float turn = holder->rotation();
        const float holder_scale = holder->scale().x;
        Vec2 holder_half = holder->boundingBox().size().half();
        if (std::abs(turn) == 90) {
            holder_half = swapped(holder_half);
            half = swapped(half) * holder_scale;
        }
        const Vec2 offset = centre - holder_half;
        const Vec2 stretch = turn == 0 ? Vec2{1, 1} : Vec2{holder_scale, holder_scale};
        centre = engine::Affine::place(holder->position(), turn, stretch).apply(offset);
    }
    return std::abs(point.x - centre.x) <= half.x && std::abs(point.y - centre.y) <= half.y;
}

void cPicture::onTouchesBegan(engine::TouchEvent& touch) {
    if (!takePress(touch)) return;
    runCallback(ePictureClickDown, touch);
    playClickSound();
}

void cPicture::onTouchesMoved(engine::TouchEvent& touch) {
    if (PictureBoundingBox(touch.location()) && runCallback(ePictureClickMove, touch)) {
        touch.stopPropagation();
    }
}

// A finger that went down elsewhere, perhaps before this picture was on screen, clicks nothing.
void cPicture::onTouchesEnded(engine::TouchEvent& touch) {
    const bool was_pressed = std::exchange(m_press, std::nullopt) == touch.id();
    if (was_pressed && PictureBoundingBox(touch.location()) &&
        runCallback(ePictureClickUp, touch)) {
        touch.stopPropagation();
    }
}

bool cPicture::takePress(const engine::TouchEvent& touch) {
    m_press = PictureBoundingBox(touch.location()) ? std::optional(touch.id()) : std::nullopt;
    return m_press.has_value();
}

bool cPicture::runCallback(ePictureClickStatus status, engine::TouchEvent& touch) {
    const ClickCallback callback = m_callbacks[status];
    if (callback) callback({status, *this, touch});
    return callback != nullptr;
}

void cPicture::playClickSound() const {
    if (m_click_sound) m_click_sound->Play();
}
