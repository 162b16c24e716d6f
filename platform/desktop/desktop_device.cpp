#include "desktop/desktop_device.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "desktop/window.h"
#include "engine/log.h"

namespace desktop {
namespace {

std::string variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::chrono::microseconds DesktopDevice::now() const {
    return std::chrono::floor<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
}

std::string DesktopDevice::language() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "en";
}

engine::Acceleration DesktopDevice::acceleration() const {
    return gravityWhenTurned(m_window.quarterTurns());
}

std::optional<std::string> DesktopDevice::environment(const char* name) const {
    return std::getenv(name) ? std::optional(variable(name)) : std::nullopt;
}

void DesktopDevice::openUrl(const std::string& url) {
    // SDL hands the address to the desktop's opener as one argument, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::logWarning("cannot open ", url, ": ", SDL_GetError());
}

void DesktopDevice::setWindowTitle(const std::string& title) { m_window.setTitle(title); }

engine::Acceleration gravityWhenTurned(int quarter_turns) {
    constexpr std::array<engine::Acceleration, 4> kGravity{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    return kGravity[static_cast<std::size_t>(quarter_turns % 4)];
}

std::string findAssetFolder() {
    const Handle<char, SDL_free> base(SDL_GetBasePath());
    const std::string program_folder = base ? base.get() : "./";
    for (const char* place : {"assets/", MORVANE_INSTALLED_ASSETS}) {
        std::error_code error;
        if (std::filesystem::is_directory(program_folder + place + "hd/xml", error)) {
            return program_folder + place;
        }
    }
    throw std::runtime_error(engine::concat("cannot find the game's assets in ", program_folder,
                                            "assets/ or ", program_folder,
                                            MORVANE_INSTALLED_ASSETS));
}

std::string writableFolder() {
    const std::string data_home = variable("XDG_DATA_HOME");
    const std::string home = variable("HOME");
    if (data_home.starts_with('/')) return data_home + "/morvane/";
    return (home.empty() ? "." : home) + "/.local/share/morvane/";
}

}  // namespace desktop
