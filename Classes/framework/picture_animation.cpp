// A picture's frame animation, random looks and scrolling. Nothing here allocates in a step.

#include <algorithm>

#include "framework/picture.h"
#include "framework/xml.h"

namespace {

constexpr float kMostColumns = 4096;

}  // namespace

void cPicture::readAnimation(const cXmlNode& picture) {
    // This read decides whether the rest of the animation attributes are looked at; without a
    // count the earlier values stay.
    if (picture.getAtribute(m_animation.frame_count, "Animation_count")) {
        picture.getAtribute(m_animation.playing, "PlayAnimation");
        picture.getAtribute(m_animation.length, "Animation_length");
        picture.getAtribute(m_animation.loops, "Animation_loop");
        picture.getAtribute(m_animation.reverse, "Animation_reverse");
        const float columns = picture.get<Vec2>("Animation_columns_rows").x;
        // Clamped while still a float, because casting one outside the range of int is undefined.
        // The lower end of 1 also keeps `showFrame` from dividing by zero.
        m_animation.columns = static_cast<int>(std::clamp(columns, 1.0F, kMostColumns));
    }
    if (const cXmlNode scroll = picture.getElem("AnimateUV"); scroll.get<bool>("AnimateUV")) {
        m_animation.scroll_velocity = scroll.get<Vec2>("DirectUV") * scroll.get<float>("SpeedUV");
    }
}

void cPicture::setPlayAnimation(bool on) {
    m_animation.playing = on;
    // Starting rewinds to the first moment, while stopping leaves the time where it was.
    if (on) m_animation_time = 0;
}

void cPicture::setRandomFrame() {
    const int count = m_animation.frame_count;
    if (count <= 0) return;
    // Sets the time rather than the frame, so only a playing picture shows the result. With 4
    // frames over 2 seconds, a draw of 3 gives 1.5, which `playingFrame` turns back into frame 3,
    // or 0 in reverse.
    m_animation_time =
        static_cast<float>(randomBelow(count)) * (m_animation.length / static_cast<float>(count));
}

void cPicture::setPictureFrame(int index) {
    m_animation.manual_frame = index;
    // At once, so that the old frame is not drawn one more time.
    if (!m_animation.playing) showFrame(index);
}

void cPicture::setPictureAnimateBust(const cPicture& look, int chance) {
    // Only the address is kept, so `look` must outlive its use here. The look added first is the
    // base that `mathAnimateBust` always applies, and its chance is never read.
    m_random_looks.push_back({&look, chance});
}

// The first look is taken in any case, and the one drawn over it, so that whatever a look leaves
// in place comes from the first.
void cPicture::mathAnimateBust() {
    if (m_random_looks.empty()) return;
    const cPicture* const first = m_random_looks.front().picture;
    const cPicture* drawn = first;
    for (std::size_t i = 1; i < m_random_looks.size(); ++i) {
        // Each look gets a fresh draw and the first to pass ends the search, so an early look with
        // a high chance leaves little to those after it.
        if (m_random_looks[i].chance > 100 - randomBelow(100)) {
            drawn = m_random_looks[i].picture;
            break;
        }
    }
    // Position and depth are read before the looks are applied and put back afterwards, so that a
    // change of look does not move the picture.
    const Vec2 place = m_sprite->position();
    const int depth = zOrder();
    setPicture(*first);
    if (drawn != first) setPicture(*drawn);
    m_sprite->setPosition(place);
    m_look_z_order = depth;
    setZOrder(depth);
}

void cPicture::stepAnimation(float dt) {
    if (m_animation.scroll_velocity) m_sprite->setTextureOffset(*m_animation.scroll_velocity * dt);
    if (!m_animation.playing) {
        if (m_animation.manual_frame) showFrame(*m_animation.manual_frame);
        return;
    }
    m_animation_time += dt;
    if (m_animation_time > m_animation.length) {
        // A loop restarts from 0 and drops the overshoot. Without loops or random looks, playing
        // stops, yet the end frame is still drawn below; a manual frame, if set, takes over on the
        // next step. With random looks, playing goes on.
        if (m_animation.loops) {
            m_animation_time = 0;
        } else if (m_random_looks.empty()) {
            m_animation.playing = false;
        }
        mathAnimateBust();
    }
    showFrame(playingFrame());
}

int cPicture::playingFrame() const {
    const int last = std::max(m_animation.frame_count, 1) - 1;
    // A length of 0 counts as finished, which also avoids the division.
    const float progress =
        m_animation.length > 0 ? std::clamp(m_animation_time / m_animation.length, 0.0F, 1.0F) : 1;
    // Every frame gets an equal share of the time. With 4 frames, progress 0.5 gives frame 2, and
    // progress 1 gives 4, which is cut to 3.
    const int frame = std::min(static_cast<int>((last + 1.0) * progress), last);
    return m_animation.reverse ? last - frame : frame;
}

// The sheet starts at the texture's corner, wherever the look's rectangle does.
void cPicture::showFrame(int index) {
    // Without a frame count there is no upper limit, so any cell of the sheet can be chosen by
    // hand.
    if (m_animation.frame_count > 0) index = std::min(index, m_animation.frame_count - 1);
    index = std::max(index, 0);
    // Frames run along a row first: with 4 columns, index 6 is column 2 of row 1.
    const auto column = static_cast<float>(index % m_animation.columns);
    const auto row = static_cast<float>(index / m_animation.columns);
    m_sprite->setTextureRect(
        {column * m_rect.width, row * m_rect.height, m_rect.width, m_rect.height});
}
