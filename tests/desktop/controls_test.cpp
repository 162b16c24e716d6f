/*
 * Checks how the desktop's R key turns the game and whether the map stays upright. A press turns a
 * key event into a new number of turns, that number into the device's gravity, and then runs one
 * frame in which the level can follow. The number of turns is carried from press to press, so each
 * expectation depends on the presses before it.
 */
#include <gtest/gtest.h>

#include <set>

#include "desktop/desktop_device.h"
#include "desktop/desktop_host.h"
#include "flow/level.h"
#include "meta/world.h"
#include "support/game_host.h"

namespace {

// The event starts zeroed, so its repeat count is 0, that of a fresh press. Key and place are
// given apart, to imitate layouts where they disagree.
SDL_KeyboardEvent keyDown(SDL_Keycode key, SDL_Scancode place, Uint16 modifiers = KMOD_NONE) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.state = SDL_PRESSED;
    event.keysym.sym = key;
    event.keysym.scancode = place;
    event.keysym.mod = modifiers;
    return event;
}

const SDL_KeyboardEvent kR = keyDown(SDLK_r, SDL_SCANCODE_R);
const SDL_KeyboardEvent kShiftR = keyDown(SDLK_r, SDL_SCANCODE_R, KMOD_LSHIFT);

/// The game on the headless host, held as the desktop holds it after a number of key presses.
class Keys : public testing::Test, public GameHost {
protected:
    Keys() {
        setCampaignAt(5);
        startAndPlay();
    }
    void TearDown() override { EXPECT_TRUE(warnings.empty()); }

    void press(const SDL_KeyboardEvent& key) {
        turns = desktop::turnAfterKey(key, turns);
        device.gravity = desktop::gravityWhenTurned(turns);
        run(1);
    }

    static bool mapIsUpright() {
        const cLevel& game = *cLevel::getInstance();
        return game.m_world->rotation() == game.m_angle;
    }
    // Any angle but 0 counts, even the -180 of a half turn, so it is asked only after a plain R.
    static bool isPortrait() { return cLevel::getInstance()->m_angle != 0; }

    int turns = 0;
};

TEST_F(Keys, RSwitchesBetweenLandscapeAndThePortraitInWhichTheMapStandsUpright) {
    for (int i = 0; i < 4; ++i) {
        press(kR);
        EXPECT_EQ(isPortrait(), i % 2 == 0) << i;
        EXPECT_TRUE(mapIsUpright()) << i;
    }
    EXPECT_EQ(turns, 0);
    press(keyDown(SDLK_UNKNOWN, SDL_SCANCODE_R));
    EXPECT_EQ(turns, 1) << "a keyboard without Latin letters has R in the same place";
    SDL_KeyboardEvent held = kR;
    held.repeat = 1;
    // Had either press counted as R, the turns would have left 1.
    press(held);
    press(keyDown(SDLK_t, SDL_SCANCODE_T));
    EXPECT_EQ(turns, 1) << "neither a held key nor another one turns it";
}

TEST_F(Keys, ShiftRStepsThroughAllFourTurnsWithTheMapUprightInEachAndRTurnsBack) {
    std::set<float> angles;
    for (int i = 0; i < 4; ++i) {
        press(kShiftR);
        angles.insert(cLevel::getInstance()->m_angle);
        EXPECT_TRUE(mapIsUpright()) << i;
    }
    // A set drops duplicates, so four presses must have given four different angles.
    EXPECT_EQ(angles, (std::set<float>{-180, -90, 0, 90}));
    for (const int from : {2, 3}) {
        turns = from;
        press(kR);
        EXPECT_TRUE(mapIsUpright()) << from;
        EXPECT_EQ(isPortrait(), from == 2) << from;
    }
}

}  // namespace
