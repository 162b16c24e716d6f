/*
 * Typesets a text only when its size or image is first needed, and keeps the result until setText
 * brings a different text.
 */
#include "engine/label.h"

#include "engine/engine.h"

namespace engine {

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font_name,
                                     float size) {
    std::shared_ptr<Font> font = resources().font(font_name, size);
    return font ? std::make_unique<Label>(text, std::move(font)) : nullptr;
}

Label::Label(std::string text, std::shared_ptr<Font> font)
    : m_text(std::move(text)), m_font(std::move(font)) {}

void Label::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    m_image.reset();
}

TextImage& Label::image() const {
    if (!m_image) m_image = m_font->typeset(m_text);
    return *m_image;
}

void Label::draw(Canvas& canvas, const Affine& to_scene, float opacity) {
    // An empty text draws nothing and is not typeset here, though a call to size() still typesets
    // it.
    if (!m_text.empty()) canvas.drawText({to_scene, size(), m_colour, opacity}, image());
}

}  // namespace engine
