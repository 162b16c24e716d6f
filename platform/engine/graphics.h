#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/geometry.h"

// What a host provides for drawing. Lengths are in design units unless they say pixels.

namespace engine {

/// An image file with premultiplied alpha, filtered linearly.
class Texture {
public:
    virtual ~Texture() = default;

    /// A hint that it will be drawn soon. A texture may cost no memory until then.
    virtual void prefetch() {}
    /// May wait for the file to be decoded.
    virtual Size pixelSize() = 0;
    /// The memory it holds at the moment.
    virtual std::size_t bytes() const = 0;
    virtual void setRepeating() = 0;
};

/// A text set in a font. The host keeps with it whatever it needs to draw it again cheaply.
class TextImage {
public:
    virtual ~TextImage() = default;

    virtual Size size() = 0;
};

/// A font at one size. A line is `kLineHeight` times that size high, whatever the font.
class Font {
public:
    static constexpr float kLineHeight = 1.2F;

    virtual ~Font() = default;

    /// The result must not outlive the font.
    virtual std::unique_ptr<TextImage> typeset(const std::string& text) = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Both give null for a file that cannot be used.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    virtual std::shared_ptr<Font> loadFont(const std::string& path, float size) = 0;
};

/// The values are OpenGL's.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    OneMinusSourceAlpha = 0x0303,
    DestinationAlpha = 0x0304,
    DestinationColour = 0x0306,
};

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// A rectangle of `size` with its bottom-left corner at the origin, and where it goes.
struct Quad {
    Affine transform;
    Size size;
    Colour colour{255, 255, 255};
    float opacity = 1;
};

/// What a sprite shows of its texture.
struct TextureArea {
    Rect pixels;  ///< from the texture's top-left corner
    Vec2 shift;   ///< added to the texture coordinates, in whole textures
};

/// Receives one frame, back to front.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawSprite(const Quad& quad, Texture& texture, const TextureArea& area,
                            Blend blend) = 0;
    virtual void drawText(const Quad& quad, TextImage& text) = 0;
};

}  // namespace engine
