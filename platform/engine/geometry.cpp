/*
 * Builds, inverts and measures 2D transforms, with y up, so that a clockwise turn takes the x axis
 * downwards.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine Affine::place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    // In double, so that a quarter turn leaves no visible rest in a float.
    const double radians = degrees * std::numbers::pi / 180;
    const auto sine = static_cast<float>(std::sin(radians));
    const auto cosine = static_cast<float>(std::cos(radians));
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Affine Affine::turnAbout(Vec2 centre, float degrees) {
    Affine turn = place({}, degrees, {1, 1});
    // Brings the centre back to where it was: a quarter turn about (10, 0) takes it to (0, -10),
    // so the origin becomes (10, 10).
    turn.origin = centre - turn.applyToDirection(centre);
    return turn;
}

std::optional<Vec2> Affine::applyInverse(Vec2 image) const {
    const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
    if (determinant == 0) return std::nullopt;
    const Vec2 moved = image - origin;
    return Vec2{(moved.x * y_axis.y - moved.y * y_axis.x) / determinant,
                (moved.y * x_axis.x - moved.x * x_axis.y) / determinant};
}

Rect Affine::bounds(Size size) const {
    // Both sides add to each extent, whatever their signs: a 4 by 2 rectangle after a quarter turn
    // is 2 wide and 4 high.
    const Size box{std::abs(x_axis.x * size.width) + std::abs(y_axis.x * size.height),
                   std::abs(x_axis.y * size.width) + std::abs(y_axis.y * size.height)};
    const Vec2 corner = apply(size.half()) - box.half();
    return {corner.x, corner.y, box.width, box.height};
}

}  // namespace engine
