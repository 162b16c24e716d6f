/*
 * Measures text at one large size and rasterises it at the size at which it is seen. RasterText
 * splits its text into lines and measures them at once, but makes textures in prepare(), which has
 * to run before lines() holds anything to draw.
 */
#include "desktop/typeface.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace desktop {
namespace {

constexpr int kMeasuringSize = 256;
// Point sizes are whole numbers, so fractions come from the resolution: at 9 points, 8 dots to the
// inch make one pixel.
constexpr int kDrawingPoints = 9;
constexpr float kDpiPerPixel = 8;
constexpr float kLargestPixelSize = 512;
constexpr float kScaleTolerance = 0.002F;

bool isAbout(float a, float b) { return std::abs(a - b) <= b * kScaleTolerance; }

}  // namespace

std::shared_ptr<Typeface> Typeface::open(const std::string& path) {
    auto typeface = std::make_shared<Typeface>();
    for (FontHandle* const handle : {&typeface->m_measuring, &typeface->m_drawing}) {
        handle->reset(TTF_OpenFont(path.c_str(), kMeasuringSize));
        if (!*handle) return nullptr;
        TTF_SetFontHinting(handle->get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return typeface;
}

float Typeface::widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(m_measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

Typeface::Line Typeface::rasterise(const std::string& line, float pixel_size) {
    // The resolution is a whole number, so sizes come in steps of an eighth of a pixel: 20.3
    // pixels become 162 dots to the inch, which is 20.25.
    const auto dpi = static_cast<unsigned>(
        std::lround(std::clamp(pixel_size, 1.0F, kLargestPixelSize) * kDpiPerPixel));
    if (std::exchange(m_drawing_dpi, dpi) != dpi) {
        TTF_SetFontSizeDPI(m_drawing.get(), kDrawingPoints, dpi, dpi);
    }
    const Surface pixels = premultiplied(
        Surface(TTF_RenderUTF8_Blended(m_drawing.get(), line.c_str(), {255, 255, 255, 255})));
    if (!pixels) return {};
    return {std::make_unique<GlTexture>(*pixels),
            static_cast<float>(TTF_FontAscent(m_drawing.get()))};
}

RasterText::RasterText(Typeface& typeface, float font_size, const std::string& text)
    : m_typeface(typeface), m_font_size(font_size) {
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        m_size.width = std::max(m_size.width, typeface.widthOf(line) * font_size);
        m_size.height += font_size * engine::Font::kLineHeight;
        m_words.push_back(line);
    }
}

void RasterText::prepare(float seen, float resting) {
    // Steady means about the same scale as in the call before. The first call compares with 0 and
    // so is not steady.
    const bool is_steady = isAbout(seen, std::exchange(m_last_seen, seen));
    if (m_scale > 0 && (!is_steady || isAbout(seen, m_scale))) return;
    // With 0.4 seen and 1 resting, the first call rasterises at 1. Calls at 0.8 and 1.5 keep those
    // lines, and a second one at 1.5 makes them anew, so a zoom in progress does not rasterise at
    // each step.
    m_scale = is_steady ? seen : std::max(seen, resting);
    m_lines.clear();
    for (const std::string& line : m_words) {
        m_lines.push_back(m_typeface.rasterise(line, m_font_size * m_scale));
    }
}

}  // namespace desktop
