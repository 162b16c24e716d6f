#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/application.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/touch.h"
#include "engine/view.h"

namespace engine {

class EventDispatcher;
class Scene;

/// Everything that the engine asks of the world outside. It must outlive the engine.
struct Services {
    Files& files;
    Audio& audio;
    Http& http;
    Device& device;
    Graphics& graphics;
};

/// Joins a host and an application. There is one at a time, made and driven by the host.
class Engine {
public:
    Engine(const Services& services, Size frame_size);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& get();

    // For the host.
    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();
    /// One frame of game logic. Does nothing while the frames are stopped.
    void step(float dt);
    void render(Canvas& canvas);
    /// `pixel` is in the frame, y down. A pointer can leave the frame, but what lies out there is
    /// not to be clicked: a touch that begins outside is dropped, one that ends outside cancelled.
    void touch(TouchPhase phase, Vec2 pixel);
    bool isRunning() const { return m_running; }
    float frameInterval() const { return m_frame_interval; }

    // For the application.
    void runScene(std::unique_ptr<Scene> scene);
    void setFrameInterval(float seconds) { m_frame_interval = seconds; }
    void stopFrames() { m_running = false; }
    void startFrames() { m_running = true; }
    void enableAccelerometer() { m_accelerometer_on = true; }
    void setAccelerometerInterval(float seconds) { m_accelerometer_interval = seconds; }
    /// Runs a task at the start of the next frame.
    void post(std::function<void()> task) { m_tasks.push_back(std::move(task)); }

    const Services& services() const { return m_services; }
    View& view() { return m_view; }
    Resources& resources() { return m_resources; }
    EventDispatcher& events() { return *m_events; }
    Scene* scene() const { return m_scene.get(); }

private:
    void readAccelerometer(float dt);

    Services m_services;
    View m_view;
    Resources m_resources;
    std::unique_ptr<EventDispatcher> m_events;
    std::vector<std::function<void()>> m_tasks;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Application> m_application;
    bool m_running = true;
    bool m_touch_is_stray = false;
    unsigned m_frame_count = 0;
    float m_frame_interval = 1.0F / 60;
    bool m_accelerometer_on = false;
    float m_accelerometer_interval = 0;
    float m_accelerometer_wait = 0;
};

inline Files& files() { return Engine::get().services().files; }
inline Audio& audio() { return Engine::get().services().audio; }
inline Http& http() { return Engine::get().services().http; }
inline Device& device() { return Engine::get().services().device; }
inline View& view() { return Engine::get().view(); }
inline Resources& resources() { return Engine::get().resources(); }
inline EventDispatcher& events() { return Engine::get().events(); }

}  // namespace engine
