// How a picture comes and goes.

#include <algorithm>
#include <cmath>

#include "framework/picture.h"
#include "framework/xml.h"

namespace {

// Added to every duration, which may be 0.
constexpr float kDurationPadding = 0.001F;

template <class T>
void readChannel(sShowChannel<T>& channel, const cXmlNode& picture, const std::string& property) {
    picture.getAtribute(channel.enabled, ("ChangeShow" + property).c_str());
    picture.getAtribute(channel.begin, ("ShowBegin" + property).c_str());
    picture.getAtribute(channel.end, ("ShowEnd" + property).c_str());
    picture.getAtribute(channel.duration, ("ShowLenghtTime" + property).c_str());
    if (channel.enabled) {
        // The padding keeps a duration of 0 from dividing by zero, and a negative one counts as 0.
        // From 0 to 10 in 2 seconds gives 10 / 2.001, slightly under 5 a second.
        channel.speed =
            (channel.end - channel.begin) / (std::max(channel.duration, 0.0F) + kDurationPadding);
    }
}

}  // namespace

// Of the hide attributes only `ChangeHidePos` animates; with any other the picture goes at once.
void cPicture::readTransition(const cXmlNode& picture) {
    const cXmlNode post_show = picture.getElem("PostShow");
    post_show.getAtribute(m_transition.post_show, "PostShow");
    post_show.getAtribute(m_transition.post_show_length, "MaxTimePostShow");
    post_show.getAtribute(m_transition.jelly_radius, "Jelly_radius");
    post_show.getAtribute(m_transition.jelly_speed, "Jelly_speed");

    readChannel(m_transition.position, picture, "Pos");
    readChannel(m_transition.scale, picture, "Scale");
    readChannel(m_transition.rotation, picture, "Rotate");
    readChannel(m_transition.transparency, picture, "Transporent");
    // An entrance always turns clockwise, and then jumps to its end.
    m_transition.rotation.speed = std::abs(m_transition.rotation.speed);
    picture.getAtribute(m_transition.slides_out, "ChangeHidePos");
}

void cPicture::showPicture() {
    m_show_state = ePictureStateShowing;
    m_show_time = 0;
    m_sprite->prefetchTexture();
    setAllVisible(true);
    // A step of no time puts the enabled channels at their start within this call, so the picture
    // is not drawn first where it last stood. With no channel enabled the entrance ends right
    // here.
    processShowHide(0);
    setCaptionVisible(true);
}

void cPicture::hidePicture() {
    m_show_state = ePictureStateHiding;
    m_show_time = 0;
    // Unless the picture slides out, this step of no time already hides it.
    processShowHide(0);
    setCaptionVisible(false);
}

void cPicture::showPictureAfterAnotherPicture(const cPicture& other, float delay) {
    m_show_state = ePictureStateWaitOther;
    // Only the address is kept, so `other` must live as long as the wait. `processShowHide` moves
    // nothing in this state.
    m_awaited = &other;
    m_delay = delay;
    m_sprite->prefetchTexture();
    setAllVisible(false);
    setCaptionVisible(false);
}

void cPicture::setAllVisible(bool visible) {
    // The layer and its sprite are switched together; the hit test asks the sprite.
    setVisible(visible);
    m_sprite->setVisible(visible);
}

void cPicture::processShowHide(float dt) {
    m_show_time += dt;
    // One call runs one stage only: a wobble that follows an entrance takes its first step on the
    // next call.
    if (m_show_state == ePictureStateShowing) {
        stepEntrance();
    } else if (m_show_state == ePictureStatePostShow) {
        stepWobble();
    } else if (m_show_state == ePictureStateHiding) {
        stepExit();
    }
}

void cPicture::stepEntrance() {
    bool is_running = false;
    // Gives whether the channel is enabled, so the sprite is touched only for those that are. Each
    // enabled channel may keep `is_running` set, so the longest one decides: with durations of 0.3
    // and 1, the entrance ends on the first step at 1 or later.
    const auto advance = [&](const auto& channel, auto& value) {
        if (!channel.enabled) return false;
        value = channel.valueAt(m_show_time);
        is_running |= m_show_time < channel.duration;
        return true;
    };
    if (advance(m_transition.position, m_look_position)) m_sprite->setPosition(m_look_position);
    if (advance(m_transition.scale, m_look_scale)) m_sprite->setScale(m_look_scale);
    if (advance(m_transition.rotation, m_look_rotation)) m_sprite->setRotation(m_look_rotation);
    if (float transparency = 1; advance(m_transition.transparency, transparency)) {
        // Clamped before the cast, since a float outside the byte's range has no defined result;
        // 0.5 becomes 127.
        m_sprite->setOpacity(static_cast<std::uint8_t>(std::clamp(transparency, 0.0F, 1.0F) * 255));
    }
    if (is_running) return;
    m_show_state = m_transition.post_show ? ePictureStatePostShow : ePictureStateShown;
    // The wobble measures its length from its own start, not from that of the entrance.
    m_show_time = 0;
}

void cPicture::stepWobble() {
    if (m_show_time > m_transition.post_show_length) {
        m_show_state = ePictureStateShown;
        // Takes off whatever offset the last wobble step left on the sprite.
        m_sprite->setScale(m_look_scale);
        return;
    }
    const float phase = m_show_time * m_transition.jelly_speed;
    // Always worked out from `m_look_scale`, which stays unchanged, so the offsets never add up.
    // Width and height swing a quarter turn apart: at phase 0 only the height is changed, by the
    // full radius.
    m_sprite->setScale(m_look_scale +
                       Vec2{std::sin(phase), std::cos(phase)} * m_transition.jelly_radius);
}

void cPicture::stepExit() {
    if (m_transition.slides_out) {
        const sShowChannel<Vec2>& path = m_transition.position;
        const bool is_running = m_show_time < path.duration;
        // The exit has no path of its own: it runs the entrance's backwards, from `end` to
        // `begin`. The last step sets `begin` exactly, because the padded speed stops just short
        // of it.
        m_look_position = is_running ? path.end - path.speed * m_show_time : path.begin;
        m_sprite->setPosition(m_look_position);
        // Stays in the hiding state and visible until the slide is over.
        if (is_running) return;
    }
    m_show_state = ePictureStateHidden;
    setAllVisible(false);
}
