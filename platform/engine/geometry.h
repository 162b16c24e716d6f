#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 half() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return Vec2{x, y} + size().half(); }
    constexpr bool operator==(const Rect&) const = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const Colour&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Affine place(Vec2 position, float degrees, Vec2 scale);
    /// Turns clockwise about `centre`.
    static Affine turnAbout(Vec2 centre, float degrees);

    constexpr Vec2 applyToDirection(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    /// The point that `apply` takes to `image`; none when the transform flattens the plane.
    std::optional<Vec2> applyInverse(Vec2 image) const;
    /// The upright box around the image of a rectangle of this size at the origin.
    Rect bounds(Size size) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToDirection(inner.x_axis), applyToDirection(inner.y_axis),
                apply(inner.origin)};
    }
};

}  // namespace engine
