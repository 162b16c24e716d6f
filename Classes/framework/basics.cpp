/*
 * Small shared helpers for random draws, capped sums, clocks, frame shape and curves.
 */
#include "framework/basics.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/engine.h"

int randomBelow(int n) { return n > 0 ? std::rand() % n : 0; }

void addCapped(int& total, std::int64_t amount) {
    // The int is widened to 64 bits before the sum, so the clamp sees the true result and the
    // narrowing cannot wrap.
    total = static_cast<int>(std::clamp<std::int64_t>(total + amount, INT_MIN, INT_MAX));
}

float gameFrameTime(float dt) {
    constexpr float kLongestFrame = 0.5F;
    constexpr float kFrameAfterAbsence = 0.01F;
    return dt > kLongestFrame ? kFrameAfterAbsence : dt;
}

std::int64_t wallClockSeconds() {
    return std::chrono::floor<std::chrono::seconds>(engine::device().now()).count();
}

bool isNearFourByThree() {
    const Size frame = engine::view().frameSize();
    const float ratio = frame.height / frame.width;
    return ratio > 0.7F && ratio < 0.77F;
}

Vec2 pointOnArc(Vec2 from, Vec2 to, float lift, float t) {
    const Vec2 control{(from.x + to.x) / 2, std::max(from.y, to.y) + lift};
    // A quadratic Bezier curve: halfway, the weights are 1/4, 1/2 and 1/4, so between level ends
    // it rises by half of the lift.
    return from * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + to * (t * t);
}
