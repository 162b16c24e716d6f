#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/headless_host.h"

/// The shapes of screen the game is made for: 16:9, 4:3 and 5:4.
inline constexpr std::array kScreenShapes{engine::Size{1280, 720}, engine::Size{1024, 768},
                                          engine::Size{1280, 1024}};

/// How the device is held. Upright gives the landscape game.
enum class Held { Left, Right, UpsideDown, Upright };

/// The whole game on the headless host.
class GameHost : public HeadlessHost {
public:
    /// Starts the app, or closes it and starts it again, and waits for the title to settle.
    void start();
    /// The same, then presses the title's start button and waits for what follows to settle: the
    /// map, or the first level's targets while `Level` is 0.
    void startAndPlay();
    /// Turns the device and waits for the interface to follow.
    void hold(Held how);
    /// Turns the device, and leaves the interface to follow as the frames go.
    void tilt(Held how);

    /// Before a start: edits the saved progress, as a file left by earlier play, or the shipped
    /// file for a value that the game takes from there. The attribute is one of `PlayerBonus`,
    /// `Worlds` or `Setting`.
    void setProgress(const char* attribute, long long value);
    /// The same for a level's record. `level` is the global index.
    void setRecord(int level, const char* attribute, const std::string& value);
    /// A returning player whose newest open level is `level`, with `stars` on each level before it,
    /// no offer due, and no chest or wheel left on the way.
    void setCampaignAt(int level, int stars = 3);

    /// What the progress file holds at the moment.
    long long savedProgress(const char* attribute) const;
    long long savedRecord(int level, const char* attribute) const;
};
