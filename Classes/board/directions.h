#pragma once

#include <array>

#include "board/board_types.h"

/// One of the eight ways that a move can run, and how its option line is drawn.
struct sDirection {
    sGridPos step;
    float line_rotation;
    float line_length;  ///< for each step
};

/// In the order of scanning, which decides between the computer's equally good moves.
constexpr std::array kDirections{
    sDirection{{-1, 0}, 180, 40},  sDirection{{1, 0}, 0, 40},     sDirection{{0, -1}, 90, 40},
    sDirection{{0, 1}, -90, 40},   sDirection{{-1, 1}, -135, 56}, sDirection{{1, 1}, -45, 56},
    sDirection{{-1, -1}, 135, 56}, sDirection{{1, -1}, 45, 56},
};

/// The single step that leads from one cell towards another on the same line.
constexpr sGridPos stepTowards(sGridPos from, sGridPos to) {
    return {(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
}
