#pragma once

#include <array>
#include <string>

#include "desktop/gl_canvas.h"
#include "desktop/gl_graphics.h"
#include "desktop/placement.h"
#include "desktop/sdl.h"

namespace engine {
class Engine;
}

namespace desktop {

/// The window that stands for the device's screen, with its GL context. It must outlive the engine
/// that it draws.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 2.
    explicit Window(engine::Size frame);

    engine::Graphics& graphics() { return m_graphics; }
    void setTitle(const std::string& title) { SDL_SetWindowTitle(m_window.get(), title.c_str()); }
    void setIcon(const std::string& path);

    /// Turns the device to so many quarters clockwise from landscape; the window takes its shape.
    void turnTo(int quarter_turns);
    int quarterTurns() const { return m_quarter_turns; }
    /// The frame's pixel under a position that a mouse event gives.
    engine::Vec2 toFrame(int x, int y) const;

    void draw(engine::Engine& engine);
    /// What has been drawn and not yet presented, as RGBA bytes from the top row down.
    Surface capture() const;
    void present() { SDL_GL_SwapWindow(m_window.get()); }

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    SDL_Point pixelSize() const;
    Placement placement() const;

    engine::Size m_frame;
    int m_quarter_turns = 0;
    std::array<SDL_Point, 2> m_sizes{};  // as last seen lying and standing
    Video m_video;
    Handle<SDL_Window, SDL_DestroyWindow> m_window;
    Handle<void, SDL_GL_DeleteContext> m_context;
    GlCanvas m_canvas;
    GlGraphics m_graphics;
};

}  // namespace desktop
