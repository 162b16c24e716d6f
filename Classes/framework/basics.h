#pragma once

#include <cstdint>

#include "engine/geometry.h"

using engine::Colour;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr int kWorldCount = 3;
constexpr int kLevelsPerWorld = 40;
constexpr int kLevelCount = kWorldCount * kLevelsPerWorld;

/// One draw of the C library's generator, which the game never seeds: 0 to n - 1. No draw is made
/// when there is nothing to pick from.
int randomBelow(int n);

/// Adds to a total, stopping at the limits of an int.
void addCapped(int& total, std::int64_t amount);

/// A frame's time on the game's clocks. A very long frame means that the app was away, and counts
/// as a short one, so that play does not leap ahead.
float gameFrameTime(float dt);

/// The wall clock in whole seconds.
std::int64_t wallClockSeconds();

/// Whether the frame is close to 4:3, where some screens move their parts.
bool isNearFourByThree();

/// The point at `t` (0 to 1) of an arc whose control point lies `lift` above its higher end.
Vec2 pointOnArc(Vec2 from, Vec2 to, float lift, float t);
