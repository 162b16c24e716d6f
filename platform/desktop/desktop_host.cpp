/*
 * Drives the engine from an SDL window. Each pass of run() drains the event queue, steps the
 * engine by the time since the last frame, draws, presents and sleeps for what is left of the
 * frame. Mouse events become touches, with motion held back in m_move until the queue is empty or
 * a button changes. Going to the background stops the stepping, and a signal or a quit event ends
 * the loop.
 */
#include "desktop/desktop_host.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/log.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;
using engine::TouchPhase;

// How often a minimised game looks whether a signal has come.
constexpr int kBackgroundWaitMs = 400;
constexpr engine::Vec2 kOffScreen{-1, -1};

// A signal handler may write little else than this type; volatile makes the loop read it afresh on
// each pass.
volatile std::sig_atomic_t g_is_signalled = 0;

}  // namespace

// R alone goes from turn 0 or 2 to 1, and from 1 or 3 to 0. Shift+R goes from 3 back to 0.
int turnAfterKey(const SDL_KeyboardEvent& key, int quarter_turns) {
    // By its place as well, for keyboards without Latin letters.
    const bool is_r = key.keysym.sym == SDLK_r || key.keysym.scancode == SDL_SCANCODE_R;
    if (!is_r || key.repeat) return quarter_turns;
    if ((key.keysym.mod & KMOD_SHIFT) != 0) return (quarter_turns + 1) % 4;
    return quarter_turns % 2 == 0 ? 1 : 0;
}

// Members are built in the order of their declaration, so missing assets throw before a window
// opens. The engine comes after all the services it is given, and is destroyed before them.
DesktopHost::DesktopHost(engine::Size frame)
    : m_files(findAssetFolder(), writableFolder()),
      m_window(frame),
      m_engine({m_files, m_audio, m_http, m_device, m_window.graphics()}, frame) {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { g_is_signalled = 1; });
    // A full quota or a closed connection is an error to report, not a reason to die.
    for (const int number : {SIGXFSZ, SIGPIPE}) std::signal(number, SIG_IGN);
    m_window.setIcon(m_files.assetFolder() + "hd/textures/icon.png");
}

void DesktopHost::run(std::unique_ptr<engine::Application> application) {
    if (!m_engine.launch(std::move(application))) throw std::runtime_error("cannot start");
    // The launch picture is up while the first frame loads the game.
    m_window.draw(m_engine);
    m_window.present();
    engine::logDebug("launch picture shown");

    Clock::time_point last_frame = Clock::now();
    for (bool is_first = true; !m_is_closing && !g_is_signalled;) {
        handleEvents();
        if (!m_engine.isRunning()) {
            // Given no event to fill, SDL leaves the one that ended the wait in the queue for
            // handleEvents().
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            // Otherwise the first step after a return would cover the whole time spent in the
            // background.
            last_frame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        m_engine.step(Seconds(now - std::exchange(last_frame, now)).count());
        m_window.draw(m_engine);
        m_window.present();
        if (std::exchange(is_first, false)) engine::logDebug("first frame shown");
        // With an interval of 20 ms and 5 ms of work this sleeps 15 ms; a frame that ran over
        // gives a negative time, which returns at once.
        std::this_thread::sleep_for(Seconds(m_engine.frameInterval()) - (Clock::now() - now));
    }
}

void DesktopHost::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    deliverMove();
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_is_closing = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            // Overwrites the previous position, so of many motions in one pass the last is
            // delivered.
            if (m_is_touching) m_move = m_window.toFrame(event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN: m_window.turnTo(turnAfterKey(event.key, m_window.quarterTurns())); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
            }
            break;
    }
}

void DesktopHost::handleButton(const SDL_MouseButtonEvent& button) {
    const bool is_down = button.state == SDL_PRESSED;
    // Also drops a release whose touch was already cancelled by going to the background.
    if (button.button != SDL_BUTTON_LEFT || is_down == m_is_touching) return;
    // A waiting move belongs to the touch that is ending, so it must reach the engine before Ended
    // does.
    deliverMove();
    m_is_touching = is_down;
    m_engine.touch(is_down ? TouchPhase::Began : TouchPhase::Ended,
                   m_window.toFrame(button.x, button.y));
}

// One move a frame, as a touch screen gives: a drag's inertia comes from the length of its last.
void DesktopHost::deliverMove() {
    if (m_move) m_engine.touch(TouchPhase::Moved, *std::exchange(m_move, std::nullopt));
}

void DesktopHost::setInBackground(bool in_background) {
    // Minimising can send more than one of these window events; repeats stop here.
    if (std::exchange(m_in_background, in_background) == in_background) return;
    m_audio.setSuspended(in_background);
    if (!in_background) return m_engine.enterForeground();
    m_move.reset();
    // Clears the flag and cancels the touch while the engine is still in the foreground, so that
    // no finger stays down.
    if (std::exchange(m_is_touching, false)) m_engine.touch(TouchPhase::Cancelled, kOffScreen);
    m_engine.enterBackground();
}

}  // namespace desktop
