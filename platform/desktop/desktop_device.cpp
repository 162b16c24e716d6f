/*
 * Answers the engine's questions about the machine from the C++ library, the environment, SDL and
 * the window, and finds the folders for assets and saved data. Random numbers come from an
 * injected source until it throws; from then on a generator seeded from clocks, process id and
 * addresses takes over for the life of the device. The language and the writable folder are read
 * from environment variables at each call.
 */
#include "desktop/desktop_device.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "desktop/window.h"
#include "engine/log.h"

namespace desktop {
namespace {

// Makes an unset variable look like an empty one; environment() tells the two apart by asking
// getenv first.
std::string variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

// Differs between two runs, and between two devices of one run: the clocks, the process, and
// where the program, its stack and the device lie in memory.
std::seed_seq fallbackSeed(const void* device) {
    // A seed sequence keeps 32 bits of each element, so every 64-bit value goes in as two halves.
    std::vector<std::uint32_t> parts;
    const auto add = [&parts](std::uint64_t value) {
        parts.push_back(static_cast<std::uint32_t>(value));
        parts.push_back(static_cast<std::uint32_t>(value >> 32));
    };
    const int on_stack = 0;
    add(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    add(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    add(static_cast<std::uint64_t>(getpid()));
    add(reinterpret_cast<std::uintptr_t>(device));
    add(reinterpret_cast<std::uintptr_t>(&on_stack));
    add(reinterpret_cast<std::uintptr_t>(&fallbackSeed));
    return std::seed_seq(parts.begin(), parts.end());
}

}  // namespace

// std::random_device cannot be copied but std::function needs a copyable target, so the copies of
// the lambda share one device.
RandomSource openSystemRandomness() {
    auto source = std::make_shared<std::random_device>();
    return [source] { return (*source)(); };
}

DesktopDevice::DesktopDevice(Window& window, const std::function<RandomSource()>& open_randomness)
    : m_window(window) {
    try {
        m_randomness = open_randomness();
    } catch (const std::exception& problem) {
        fallBack(problem);
    }
}

// A source that fails in the middle of a draw is replaced at once, and the same call still returns
// a number, the upper half of a 64-bit draw.
std::uint32_t DesktopDevice::randomNumber() {
    if (m_randomness) {
        try {
            return m_randomness();
        } catch (const std::exception& problem) {
            fallBack(problem);
        }
    }
    return static_cast<std::uint32_t>(m_fallback() >> 32);
}

void DesktopDevice::fallBack(const std::exception& problem) {
    // Emptying the source keeps later draws from trying it again, and so from logging again.
    m_randomness = nullptr;
    std::seed_seq seed = fallbackSeed(this);
    m_fallback.seed(seed);
    engine::logWarning("the system's randomness cannot be had (", problem.what(),
                       "), so the game draws from the clock and the process");
}

std::chrono::microseconds DesktopDevice::now() const {
    return std::chrono::floor<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
}

// The first variable that is not empty decides: "de_DE.UTF-8" gives "de", and a locale without any
// separator is returned whole, so "C" stays "C".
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

// Takes turns from 0 up: 5 % 4 picks entry 1, {1, 0}, but a negative remainder would index outside
// the table.
engine::Acceleration gravityWhenTurned(int quarter_turns) {
    constexpr std::array<engine::Acceleration, 4> kGravity{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    return kGravity[static_cast<std::size_t>(quarter_turns % 4)];
}

std::string findAssetFolder() {
    const Handle<char, SDL_free> base(SDL_GetBasePath());
    const std::string program_folder = base ? base.get() : "./";
    // Both places are relative to the program's folder and must end in a slash, since paths are
    // appended to them directly. The error code keeps an unreadable place from throwing before the
    // next is tried.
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

// A relative XDG_DATA_HOME is ignored. Without HOME the path starts at the current folder. Nothing
// is created here.
std::string writableFolder() {
    const std::string data_home = variable("XDG_DATA_HOME");
    const std::string home = variable("HOME");
    if (data_home.starts_with('/')) return data_home + "/morvane/";
    return (home.empty() ? "." : home) + "/.local/share/morvane/";
}

}  // namespace desktop
