#pragma once

#include <memory>
#include <optional>

#include "desktop/curl_http.h"
#include "desktop/desktop_device.h"
#include "desktop/mixer_audio.h"
#include "desktop/window.h"
#include "engine/disk_files.h"
#include "engine/engine.h"

namespace desktop {

/// The device's turn, in quarters clockwise from landscape, after a key is pressed. R switches
/// between landscape and the portrait in which the map stands upright; Shift+R turns a quarter on,
/// through all four turns. Other keys, and a key held down, leave it.
int turnAfterKey(const SDL_KeyboardEvent& key, int quarter_turns);

/// Runs an application in a window: the left button is the finger, R turns the device, and
/// minimising is going to the background.
class DesktopHost {
public:
    /// Throws, with a message for the player, when the assets, the display or GL are missing.
    explicit DesktopHost(engine::Size frame);

    /// Returns when the window is closed or the process is asked to end.
    void run(std::unique_ptr<engine::Application> application);

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& button);
    void deliverMove();
    void setInBackground(bool in_background);

    engine::DiskFiles m_files;
    Window m_window;
    MixerAudio m_audio;
    CurlHttp m_http;
    DesktopDevice m_device{m_window};
    engine::Engine m_engine;

    bool m_is_closing = false;
    bool m_in_background = false;
    bool m_is_touching = false;
    std::optional<engine::Vec2> m_move;
};

}  // namespace desktop
