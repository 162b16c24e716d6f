#pragma once

#include <memory>
#include <string>

#include "engine/graphics.h"
#include "engine/node.h"

namespace engine {

/// A text in one font, size and colour.
class Label : public Node {
public:
    /// Gives null when the font cannot be used.
    static std::unique_ptr<Label> create(const std::string& text, const std::string& font_name,
                                         float size);

    Label(std::string text, std::shared_ptr<Font> font);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    Colour colour() const { return m_colour; }
    void setColour(Colour colour) { m_colour = colour; }

    Size size() const override { return image().size(); }

protected:
    void draw(Canvas& canvas, const Affine& to_scene, float opacity) override;

private:
    TextImage& image() const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    mutable std::unique_ptr<TextImage> m_image;  // made when first needed
    Colour m_colour{255, 255, 255};
};

}  // namespace engine
