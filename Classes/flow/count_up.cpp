/*
 * Holds a number at 0 for a delay, then raises it by steps that grow with the time passed until it
 * meets the score exactly.
 */
#include "flow/count_up.h"

#include <algorithm>

namespace {

constexpr float kDelay = 0.4F;
constexpr float kTick = 0.01F;
constexpr int kTicksToArrive = 20;
constexpr double kSmallestStep = 10;

}  // namespace

bool cCountUp::step(float dt) {
    if (m_waited <= kDelay) {
        m_waited += dt;
        return false;
    }
    m_tick_time += dt;
    if (m_shown == m_score || m_tick_time <= kTick) return false;

    const int per_tick = m_score / kTicksToArrive;
    // A score of 1000 gives 50 a tick, so a frame of 0.02 s adds about 100. A score of 100 gives
    // only 5 a tick, and the smallest step of 10 takes over. Clamping to the score keeps the last
    // step from passing it.
    const double step = std::max(per_tick * double{m_tick_time / kTick}, kSmallestStep);
    m_shown = static_cast<int>(std::min<double>(m_shown + step, m_score));
    m_tick_time = 0;
    return true;
}
