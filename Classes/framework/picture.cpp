/*
 * Gives a widget its look and steps it through each frame. The look is read from XML or copied
 * from another picture; both ways fill the same stored fields and then apply them to the sprite,
 * so the resting values survive when the sprite alone is moved. A frame runs in a fixed order: the
 * wait for another picture, then the entrance or exit, then the animation.
 */
#include "framework/picture.h"

#include <algorithm>
#include <string_view>

#include "framework/music.h"
#include "framework/text.h"
#include "framework/xml.h"

namespace {

using engine::BlendFactor;

BlendFactor blendFactor(std::string_view name) {
    if (name == "GL_ZERO") return BlendFactor::Zero;
    if (name == "GL_DST_COLOR") return BlendFactor::DestinationColour;
    if (name == "GL_DST_ALPHA") return BlendFactor::DestinationAlpha;
    if (name == "GL_ONE_MINUS_SRC_ALPHA") return BlendFactor::OneMinusSourceAlpha;
    // Any other name, an empty one included, counts as one.
    return BlendFactor::One;
}

}  // namespace

cPicture::cPicture() : m_sprite(addChild(SpriteUV::CreateUV())) {
    m_sprite->setVisible(false);
    scheduleUpdate();
}

void cPicture::update(float dt) {
    // The awaited picture is read only in the waiting state, and the delay starts to run only once
    // that picture is shown.
    if (m_show_state == ePictureStateWaitOther && m_awaited->m_show_state == ePictureStateShown) {
        m_delay -= dt;
        if (m_delay < 0) showPicture();
    }
    // Capped after the wait, so the delay counts real time: a frame of 0.2 s takes 0.2 off the
    // delay but moves the entrance by 0.05.
    dt = std::min(dt, kLongestStep);
    if (m_show_state != ePictureStateShown && m_show_state != ePictureStateHidden) {
        processShowHide(dt);
    }
    stepAnimation(dt);
}

bool cPicture::loadXML(const cXmlNode& element) {
    const cXmlNode picture = element.getElem("Picture");
    if (!picture) return false;
    m_has_look = true;

    if (const cXmlNode music = picture.getElem("Music")) {
        auto sound = std::make_shared<cMusic>();
        sound->loadXML(music);
        m_click_sound = std::move(sound);
    }
    picture.getAtribute(m_look_scale, "Scale");
    picture.getAtribute(m_look_position, "Pos");
    picture.getAtribute(m_look_z_order, "ZSort");
    picture.getAtribute(m_rect, "Rect");
    picture.getAtribute(m_look_rotation, "Rotate");
    readAnimation(picture);
    readTransition(picture);

    // Without a texture the sprite is neither placed nor made visible, though the values read
    // above are kept and can still serve a copy.
    if (const auto texture = picture.get<std::string>("Texture"); !texture.empty()) {
        m_sprite->initWithFile(texture);
        if (m_animation.scroll_velocity) m_sprite->setupTexParameters();
        // An animation may start in the middle of play, where a wait for its sheet would show.
        if (m_animation.length > 0) m_sprite->prefetchTexture();
        m_sprite->setPosition(m_look_position);
        m_sprite->setTextureRect(m_rect);
        m_sprite->setRotation(m_look_rotation);
        m_sprite->setScale(m_look_scale);
        m_sprite->setVisible(true);
        setZOrder(m_look_z_order);
    }
    readBlend(picture);

    if (const cXmlNode text = picture.getElem("Text")) {
        m_caption = m_sprite->addChild(cText::create());
        m_caption->loadXML(text);
    }
    return true;
}

// The attribute's presence sets this picture's blend; its value says whether copies take it.
void cPicture::readBlend(const cXmlNode& picture) {
    if (!picture.getAtribute(m_lends_blend, "Blend")) return;
    m_sprite->setBlend({blendFactor(picture.get<std::string>("BlendSrc")),
                        blendFactor(picture.get<std::string>("BlendDst"))});
}

void cPicture::setPicture(const cPicture& look) {
    m_has_look = true;
    // A click sound of its own wins over the template's. Likewise, a template without random looks
    // leaves the present ones in place.
    if (!m_click_sound) m_click_sound = look.m_click_sound;
    m_lends_blend = look.m_lends_blend;
    // If the template does not lend its blend, the sprite keeps the one it had.
    if (m_lends_blend) m_sprite->setBlend(look.m_sprite->blend());
    if (!look.m_random_looks.empty()) m_random_looks = look.m_random_looks;

    m_rect = look.m_rect;
    m_look_scale = look.m_look_scale;
    m_look_rotation = look.m_look_rotation;
    m_look_z_order = look.m_look_z_order;
    m_animation = look.m_animation;
    m_transition = look.m_transition;

    // Undoes whatever opacity a fade has left on the sprite.
    m_sprite->setOpacity(255);
    m_sprite->setTexture(look.m_sprite->texture());
    m_sprite->setTextureRect(m_rect);
    m_sprite->setScale(m_look_scale.x);
    // The position is this picture's own, so one template can serve widgets in many places.
    m_sprite->setPosition(m_look_position);
    setZOrder(m_look_z_order);

    // A caption is copied only where there is none yet; an existing one keeps its text.
    if (look.m_caption && !m_caption) {
        m_caption = m_sprite->addChild(cText::create());
        m_caption->createFromCText(*look.m_caption);
    }
}

void cPicture::setCaption(const std::string& text) {
    if (m_caption) m_caption->setText(text);
}

void cPicture::setCaptionVisible(bool visible) {
    if (m_caption) m_caption->setVisible(visible);
}

void cPicture::setRestingScale(float scale) {
    m_look_scale = {scale, scale};
    m_sprite->setScale(scale);
}

void cPicture::turnBy(float degrees) {
    // Adds to the stored rotation, not the sprite's, so an angle set on the sprite alone is
    // overwritten.
    m_look_rotation += degrees;
    m_sprite->setRotation(m_look_rotation);
}
