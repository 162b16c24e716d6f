#pragma once

namespace engine {

/// The game, as the engine sees it. It is destroyed before the scene.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the view up and runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
