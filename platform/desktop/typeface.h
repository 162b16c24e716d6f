#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/gl_texture.h"
#include "engine/graphics.h"

namespace desktop {

/// A font file, at any size.
class Typeface {
public:
    /// One line of white text.
    struct Line {
        std::unique_ptr<GlTexture> texture;  ///< null for an empty line
        float ascent = 0;                    ///< pixels from its top to the baseline
    };

    /// Null for a file that is no font.
    static std::shared_ptr<Typeface> open(const std::string& path);

    /// At a font size of 1.
    float widthOf(const std::string& line) const;
    Line rasterise(const std::string& line, float pixel_size);

private:
    using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

    // Two handles, since a change of size empties a handle's glyph cache.
    FontHandle m_measuring;
    FontHandle m_drawing;
    unsigned m_drawing_dpi = 0;
};

/// A text, rasterised at the size at which it is seen, so that it is sharp in any window.
class RasterText : public engine::TextImage {
public:
    RasterText(Typeface& typeface, float font_size, const std::string& text);

    engine::Size size() override { return m_size; }
    float fontSize() const { return m_font_size; }

    /// Gets the lines ready for being drawn at `seen` pixels to the unit. While that scale keeps
    /// changing, the lines are those of an earlier scale or of the `resting` one.
    void prepare(float seen, float resting);
    const std::vector<Typeface::Line>& lines() const { return m_lines; }
    float pixelsPerUnit() const { return m_scale; }

private:
    Typeface& m_typeface;
    float m_font_size;
    std::vector<std::string> m_words;
    engine::Size m_size;
    std::vector<Typeface::Line> m_lines;
    float m_scale = 0;
    float m_last_seen = 0;
};

class SizedFont : public engine::Font {
public:
    SizedFont(std::shared_ptr<Typeface> typeface, float size)
        : m_typeface(std::move(typeface)), m_size(size) {}

    std::unique_ptr<engine::TextImage> typeset(const std::string& text) override {
        return std::make_unique<RasterText>(*m_typeface, m_size, text);
    }

private:
    std::shared_ptr<Typeface> m_typeface;
    float m_size;
};

}  // namespace desktop
