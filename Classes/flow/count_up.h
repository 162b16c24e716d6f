#pragma once

/// A number that waits a moment and then runs from 0 up to a score.
class cCountUp {
public:
    explicit cCountUp(int score) : m_score(score) {}

    /// Returns whether `shown()` has changed.
    bool step(float dt);
    int score() const { return m_score; }
    int shown() const { return m_shown; }

private:
    int m_score;
    int m_shown = 0;
    float m_waited = 0;
    float m_tick_time = 0;
};
