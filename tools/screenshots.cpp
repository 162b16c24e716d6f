// Renders every stop of the screen tour from the running game, without a display.
//
//     screenshots FOLDER [NAME_PREFIX [WIDTH HEIGHT]]

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "desktop/window.h"
#include "engine/log.h"
#include "support/screen_tour.h"

namespace {

constexpr const char* kLanguages[] = {"en", "de", "ru", "zh"};

/// As the window shows it after one turn of the device.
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

class Camera {
public:
    Camera(std::filesystem::path folder, Size frame) : m_folder(std::move(folder)), m_frame(frame) {
        std::filesystem::create_directories(m_folder);
    }

    void shoot(const TourStop& stop, const char* language, bool portrait) {
        GameHost game;
        game.frame_size = m_frame;
        game.real_graphics = &m_graphics;
        stop.reach(game, language, portrait ? Held::Left : Held::Upright);
        m_window.draw(engine::Engine::get());
        desktop::Surface picture = m_window.capture();
        if (portrait) picture = turnedClockwise(*picture);

        const std::string path =
            m_folder / engine::concat(stop.name, '-', language, '-',
                                      portrait ? "portrait" : "landscape", ".jpg");
        if (IMG_SaveJPG(picture.get(), path.c_str(), kQuality) != 0) {
            throw std::runtime_error(engine::concat(path, ": ", SDL_GetError()));
        }
        for (const std::string& warning : game.warnings)
            std::cerr << path << ": " << warning << '\n';
    }

private:
    static constexpr int kQuality = 92;

    std::filesystem::path m_folder;
    Size m_frame;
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
        for (const char* language : kLanguages) {
            for (const bool portrait : {false, true}) camera.shoot(stop, language, portrait);
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
