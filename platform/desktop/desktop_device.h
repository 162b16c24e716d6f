#pragma once

#include <random>

#include "engine/services.h"

namespace desktop {

class Window;

/// The desktop as a phone: the window's turn is how the device is held.
class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(Window& window) : m_window(window) {}

    std::chrono::microseconds now() const override;
    std::uint32_t randomNumber() override { return m_randomness(); }
    std::string language() const override;
    engine::Acceleration acceleration() const override;
    std::optional<std::string> environment(const char* name) const override;
    void openUrl(const std::string& url) override;
    void setWindowTitle(const std::string& title) override;

private:
    Window& m_window;
    std::random_device m_randomness;
};

/// What the accelerometer reads with the device turned so many quarters clockwise from landscape.
engine::Acceleration gravityWhenTurned(int quarter_turns);

/// Beside the program, or where it was installed. Throws when there is none.
std::string findAssetFolder();
std::string writableFolder();

}  // namespace desktop
