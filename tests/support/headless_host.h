#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"
#include "framework/picture.h"
#include "support/fakes.h"

/// A host without a window: a fake clock, injected touches, and services that record.
class HeadlessHost {
public:
    static constexpr float kFrameTime = 0.0125F;

    HeadlessHost();
    virtual ~HeadlessHost();

    /// Starts an application, closing the one that runs. Files and clock carry over.
    void launch(std::unique_ptr<engine::Application> application);
    /// Starts an empty scene, with the view and the search path that the game uses.
    engine::Scene& launchEmptyScene();
    void quit() { m_engine.reset(); }
    engine::Scene& scene() const { return *m_engine->scene(); }

    /// One frame. The wall clock moves with it.
    void step(float dt = kFrameTime);
    void run(float seconds, float dt = kFrameTime);
    /// Runs until the condition holds. False when it still does not after `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, float limit = 60, float dt = kFrameTime);
    /// Moves the wall clock without a frame.
    void skipTime(std::chrono::seconds seconds) { device.clock += seconds; }

    /// Points are in design units. A tap is a press, a frame, a release and a frame.
    void touch(engine::TouchPhase phase, Vec2 point);
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to, int moves = 10);
    /// Taps the centre of where the picture is drawn.
    void tap(const cPicture& picture) { tapAt(centreOf(picture)); }
    /// Waits for a picture of that name to come to rest on screen, then taps it. Throws when none
    /// comes.
    void tap(std::string_view name);

    /// The front-most node of that name that is on screen, or null. Widgets are named after their
    /// elements and screens after their files; "xml/likemenu.xml>Exit" looks inside one.
    engine::Node* find(std::string_view name) const;
    cPicture* findPicture(std::string_view name) const;
    bool sees(std::string_view name) const { return find(name) != nullptr; }
    /// The words of a text, or of a picture's caption, that is on screen; else empty.
    std::string textOf(std::string_view name) const;
    static Vec2 centreOf(const cPicture& picture);

    /// The analytics hits so far, in short: "MainMenu", "Users/Returns/Level/3".
    std::vector<std::string> hits() const;

    // Set before a launch.
    Size frame_size{1280, 720};
    engine::Graphics* real_graphics = nullptr;  ///< used in place of `graphics` when set

    FakeFiles files;
    FakeAudio audio;
    FakeHttp http;
    FakeDevice device;
    FakeGraphics graphics{files};
    std::vector<std::string> warnings;
    std::vector<std::string> debug_lines;

private:
    void startEngine();

    std::unique_ptr<engine::Engine> m_engine;
};
