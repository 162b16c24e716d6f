// Renders every stop of the screen tour from the running game, without a display, in each of the
// four ways of holding the device.
//
//     screenshots FOLDER [NAME_PREFIX [WIDTH HEIGHT]]

#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <span>
#include <stdexcept>

#include "desktop/window.h"
#include "engine/log.h"
#include "support/screen_tour.h"

namespace {

constexpr std::array kLanguages{"en", "de", "ru", "zh"};

/// The ways of holding the device, each with the turn that the window gives the frame.
struct sHold {
    Held held;
    int quarter_turns;  // clockwise
    const char* name;
};
constexpr std::array kHolds{
    sHold{Held::Upright, 0, "landscape"},
    sHold{Held::Left, 1, "portrait"},
    sHold{Held::UpsideDown, 2, "landscape_upside_down"},
    sHold{Held::Right, 3, "portrait_upside_down"},
};

desktop::Surface turnedClockwise(const SDL_Surface& picture) {
    desktop::Surface turned(
        SDL_CreateRGBSurfaceWithFormat(0, picture.h, picture.w, 32, SDL_PIXELFORMAT_RGBA32));
    const auto* const from = static_cast<const SDL_Color*>(picture.pixels);
    auto* to = static_cast<SDL_Color*>(turned->pixels);
    for (int x = 0; x < picture.w; ++x) {
        for (int y = picture.h - 1; y >= 0; --y) *to++ = from[y * picture.w + x];
    }
    return turned;
}

/// As the window shows the frame, so that the picture reads as the player sees it.
desktop::Surface turnedAsHeld(desktop::Surface picture, const sHold& hold) {
    for (int turn = 0; turn < hold.quarter_turns; ++turn) picture = turnedClockwise(*picture);
    return picture;
}

class Camera {
public:
    Camera(std::filesystem::path folder, Size frame) : m_folder(std::move(folder)), m_frame(frame) {
        std::filesystem::create_directories(m_folder);
    }

    /// Throws when the stop is not reached, or shows what the stop before it showed in the same
    /// language and turn.
    void shoot(const TourStop& stop, const char* language, const sHold& hold) {
        const std::string path =
            m_folder / engine::concat(stop.name, '-', language, '-', hold.name, ".jpg");
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(engine::concat(path, ": ", why));
        };
        GameHost game;
        game.frame_size = m_frame;
        game.real_graphics = &m_graphics;
        try {
            stop.reach(game, language, hold.held);
        } catch (const std::exception& error) {
            fail(error.what());
        }
        m_window.draw(engine::Engine::get());
        desktop::Surface picture = turnedAsHeld(m_window.capture(), hold);
        if (IMG_SaveJPG(picture.get(), path.c_str(), kQuality) != 0) fail(SDL_GetError());
        for (const std::string& warning : game.warnings)
            std::cerr << path << ": " << warning << '\n';

        const std::string view = engine::concat(language, ' ', hold.name);
        try {
            m_repeats.see(stop.name, view, sightOf(game.scene()));
        } catch (const std::exception& error) {
            fail(error.what());
        }
        sShot& before = m_last[view];
        if (before.picture &&
            desktop::meanDifference(*before.picture, *picture) < kLeastDifference) {
            fail(engine::concat(stop.name, " looks in ", view, " as ", before.stop,
                                " looked before it"));
        }
        before = {stop.name, std::move(picture)};
    }

private:
    static constexpr int kQuality = 92;
    // The least that two stops differ by is some six thousandths: the bonuses shown or not on a
    // dialog. A picture drawn twice the same differs by none.
    static constexpr double kLeastDifference = 0.001;

    struct sShot {
        std::string stop;
        desktop::Surface picture;
    };

    std::filesystem::path m_folder;
    Size m_frame;
    RepeatCheck m_repeats;
    std::map<std::string, sShot> m_last;  // by view
    desktop::Window m_window{m_frame};
    KeptGraphics m_graphics{m_window.graphics()};
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2 && argc != 3 && argc != 5) {
        throw std::runtime_error("usage: screenshots FOLDER [NAME_PREFIX [WIDTH HEIGHT]]");
    }
    const std::string prefix = argc > 2 ? argv[2] : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Camera camera(argv[1],
                  argc == 5 ? Size{std::stof(argv[3]), std::stof(argv[4])} : Size{1280, 720});
    for (const TourStop& stop : screenTour()) {
        if (!stop.name.starts_with(prefix)) continue;
        std::cout << stop.name << std::endl;
        // A screen turned while open shows the words that it shows when opened that way.
        const std::size_t languages = stop.turned_while_open ? 1 : kLanguages.size();
        for (const char* language : std::span(kLanguages).first(languages)) {
            for (const sHold& hold : kHolds) camera.shoot(stop, language, hold);
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
