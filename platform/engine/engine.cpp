/*
 * Runs one application and its current scene for a host. The constructor sets the global pointer
 * that get() reads, so an engine must exist before anything calls get(). The host then drives it
 * through step, touch and render; while the frames are stopped, steps and touches are dropped but
 * render still draws the scene.
 */
#include "engine/engine.h"

#include <cassert>

#include "engine/events.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr unsigned kFramesBetweenReleases = 16;
// Away from everything, since a widget takes a cancelled touch for a click.
constexpr Vec2 kNowhere{-1e6F, -1e6F};

Engine* g_engine = nullptr;

}  // namespace

Engine::Engine(const Services& services, Size frame_size)
    : m_services(services),
      m_view(frame_size),
      m_resources(services.files, services.graphics),
      m_events(std::make_unique<EventDispatcher>()) {
    assert(!g_engine);
    g_engine = this;
}

Engine::~Engine() {
    // Their destructors may still use the engine.
    m_application.reset();
    m_scene.reset();
    g_engine = nullptr;
}

Engine& Engine::get() {
    assert(g_engine);
    return *g_engine;
}

bool Engine::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    return m_application->onLaunch();
}

void Engine::enterBackground() {
    if (m_application) m_application->onBackground();
}

void Engine::enterForeground() {
    if (m_application) m_application->onForeground();
}

void Engine::runScene(std::unique_ptr<Scene> scene) { m_scene = std::move(scene); }

void Engine::step(float dt) {
    if (!m_running || !m_scene) return;
    m_services.http.deliverResponses();
    // The queue is emptied before the tasks run, so a task that posts another leaves it for the
    // next frame.
    for (const auto& task : std::exchange(m_tasks, {})) task();
    readAccelerometer(dt);
    m_scene->step(dt);
    if (++m_frame_count % kFramesBetweenReleases == 0) m_resources.releaseUnused();
}

void Engine::readAccelerometer(float dt) {
    if (!m_accelerometer_on) return;
    m_accelerometer_wait -= dt;
    if (m_accelerometer_wait > 0) return;
    // Time overshot is dropped: at 0.02 s a frame, an interval of 0.03 s gives a reading every
    // second frame.
    m_accelerometer_wait = m_accelerometer_interval;
    m_scene->accelerate(m_services.device.acceleration());
}

void Engine::render(Canvas& canvas) {
    if (m_scene) m_scene->render(canvas);
}

void Engine::touch(TouchPhase phase, Vec2 pixel) {
    const bool is_on_screen = m_view.contains(pixel);
    // Decided only when a touch begins, and it holds for the later phases, even if the pointer
    // then moves into the frame.
    if (phase == TouchPhase::Began) m_touch_is_stray = !is_on_screen;
    if (!m_running || !m_scene || m_touch_is_stray) return;
    if (is_on_screen || phase == TouchPhase::Moved) {
        m_scene->touch(phase, m_view.toDesign(pixel));
    } else {
        m_scene->touch(TouchPhase::Cancelled, kNowhere);
    }
}

}  // namespace engine
