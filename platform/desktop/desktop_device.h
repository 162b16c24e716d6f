#pragma once

#include <exception>
#include <functional>
#include <random>

#include "engine/services.h"

namespace desktop {

class Window;

/// Draws from a source of randomness. It throws when the source cannot be read.
using RandomSource = std::function<std::uint32_t()>;
/// The system's own source. It throws when that cannot be opened.
RandomSource openSystemRandomness();

/// The desktop as a phone: the window's turn is how the device is held.
class DesktopDevice : public engine::Device {
public:
    /// A system without randomness is no reason to refuse the game: when the source cannot be
    /// opened or read, the draws come from a generator of our own, and the log says so once.
    explicit DesktopDevice(Window& window, const std::function<RandomSource()>& open_randomness =
                                               openSystemRandomness);

    std::chrono::microseconds now() const override;
    std::uint32_t randomNumber() override;
    std::string language() const override;
    engine::Acceleration acceleration() const override;
    std::optional<std::string> environment(const char* name) const override;
    void openUrl(const std::string& url) override;
    void setWindowTitle(const std::string& title) override;

private:
    void fallBack(const std::exception& problem);

    Window& m_window;
    RandomSource m_randomness;  // empty once it has failed
    std::mt19937_64 m_fallback;
};

/// What the accelerometer reads with the device turned so many quarters clockwise from landscape.
engine::Acceleration gravityWhenTurned(int quarter_turns);

/// Beside the program, or where it was installed. Throws when there is none.
std::string findAssetFolder();
std::string writableFolder();

}  // namespace desktop
