/*
 * Opens the window with its OpenGL ES 2 context, turns it with the device, and draws the engine's
 * picture into the part that Placement works out. The placement is computed from the current
 * drawable size whenever it is needed, so drawing and mouse positions follow a resize without
 * being told. A capture has to come between draw() and present(), as it reads the buffer that is
 * being drawn.
 */
#include "desktop/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"

namespace desktop {
namespace {

constexpr int kLeastWindowSide = 160;
// Of the desktop, for a window that would not fit it: leaves room for the title bar.
constexpr float kShrunkShare = 0.92F;

bool isUnseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

SDL_Point fittingTheDesktop(SDL_Point size, int display) {
    SDL_Rect desktop{};
    if (isUnseen() || SDL_GetDisplayUsableBounds(display, &desktop) != 0) return size;
    const float room = std::min(static_cast<float>(desktop.w) / static_cast<float>(size.x),
                                static_cast<float>(desktop.h) / static_cast<float>(size.y));
    // A window that fits keeps its size. 1280x720 on a desktop with 1024x700 usable has room for
    // 0.8 of it, and with the share left for the title bar it becomes 942x529.
    if (room >= 1) return size;
    return {static_cast<int>(size.x * room * kShrunkShare),
            static_cast<int>(size.y * room * kShrunkShare)};
}

SDL_Window* openWindow(engine::Size frame) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const SDL_Point size =
        fittingTheDesktop({static_cast<int>(frame.width), static_cast<int>(frame.height)}, 0);
    SDL_Window* const window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(engine::concat("cannot open a window: ", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, kLeastWindowSide, kLeastWindowSide);
    return window;
}

SDL_GLContext openContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(engine::concat("no OpenGL ES 2: ", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
    return context;
}

}  // namespace

Window::Video::Video() {
    // Lets touches arrive as mouse events too, so one path of input serves both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Stderr comes back when this constructor is left, by a throw as well, so main can still print
    // the error.
    const MutedStderr muted;
    // Without a display SDL falls back on a driver that shows nothing. That takes asking for.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (isUnseen() && !SDL_getenv("SDL_VIDEODRIVER"))) {
        throw std::runtime_error("cannot open a display; is DISPLAY or WAYLAND_DISPLAY set?");
    }
    SDL_StopTextInput();
}

// The members are made in the order of their declaration: video, window, context, then what draws
// with them. They go in reverse, and if the context fails the window and the video are still given
// back.
Window::Window(engine::Size frame)
    : m_frame(frame), m_window(openWindow(frame)), m_context(openContext(m_window.get())) {}

void Window::setIcon(const std::string& path) {
    if (const Surface icon{IMG_Load(path.c_str())}) SDL_SetWindowIcon(m_window.get(), icon.get());
}

void Window::turnTo(int quarter_turns) {
    // A half turn keeps the window's shape, so its size stays. The number must not be negative, as
    // the remainder is used as an index below.
    if (quarter_turns % 2 == m_quarter_turns % 2) {
        m_quarter_turns = quarter_turns;
        return;
    }
    SDL_Point now{};
    SDL_GetWindowSize(m_window.get(), &now.x, &now.y);
    const int display = SDL_GetWindowDisplayIndex(m_window.get());
    // Unless the player has resized it, go back to the earlier size: standing may have shrunk it.
    SDL_Point& left = m_sizes[m_quarter_turns % 2];
    m_quarter_turns = quarter_turns;
    SDL_Point& next = m_sizes[m_quarter_turns % 2];
    // Both names refer to entries of m_sizes, so the size asked for here is remembered, and at the
    // next turn a different one counts as the player's. On a desktop with 1920x1080 usable,
    // 1280x720 stands up as 558x993 and lies down again as 1280x720.
    if (left.x != now.x || left.y != now.y) next = fittingTheDesktop({now.y, now.x}, display);
    left = now;
    SDL_SetWindowSize(m_window.get(), next.x, next.y);
    SDL_SetWindowPosition(m_window.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

engine::Vec2 Window::toFrame(int x, int y) const {
    // On a dense screen, events count in points of several pixels.
    int points = 1;
    SDL_GetWindowSize(m_window.get(), &points, nullptr);
    // A drawable 2560 wide in a window of 1280 points gives 2, so the event at 10 means pixel 21,
    // the middle of its point.
    const float density = static_cast<float>(pixelSize().x) / static_cast<float>(points);
    return placement().toFrame(engine::Vec2{x + 0.5F, y + 0.5F} * density);
}

void Window::draw(engine::Engine& engine) {
    const Placement place = placement();
    m_canvas.begin(place.viewport(), place.toViewport(engine.view().visibleSize()));
    engine.render(m_canvas);
    m_canvas.end();
}

Surface Window::capture() const {
    const auto [width, height] = pixelSize();
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    auto* const pixels = static_cast<SDL_Color*>(picture->pixels);
    for (int row = 0; row < height; ++row) {
        // GL counts rows from the bottom and the surface from the top, so the rows are read one by
        // one in reverse.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels + row * width);
    }
    // What blending left in the alpha channel would otherwise show as holes in the picture.
    std::for_each_n(pixels, width * height, [](SDL_Color& pixel) { pixel.a = SDL_ALPHA_OPAQUE; });
    return picture;
}

SDL_Point Window::pixelSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

Placement Window::placement() const {
    const auto [width, height] = pixelSize();
    return {m_frame, {static_cast<float>(width), static_cast<float>(height)}, m_quarter_turns};
}

}  // namespace desktop
