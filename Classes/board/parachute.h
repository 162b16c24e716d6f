#pragma once

#include "framework/picture.h"

/// A chick that drifts across the result menu after a win, and pays for every tap. It belongs to
/// that menu and keeps no pointer to the board, so either may go first; the board moves it.
class cParachute : public cPicture {
public:
    /// Starts at a random place above the screen.
    explicit cParachute(const cPicture& look);

    /// Moves it on by one frame of the game's clock, and swings it.
    void drift(float dt);

private:
    static void clickOnParashut(const sClick& click);

    float m_speed = 0;
    float m_swing = 0;
};
