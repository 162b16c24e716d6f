/*
 * Runs the engine on fake services, one frame at a time, and lets a test touch and read what is on
 * screen. Time passes in `step` alone, which the running, waiting and dragging methods call, so a
 * test decides how many frames go by. Controls are found by name in the tree of the current scene,
 * and touches go to the engine in frame coordinates. Log lines and requested addresses are
 * collected for the test to look at.
 */
#include "support/headless_host.h"

#include <cmath>
#include <ranges>
#include <stdexcept>

#include "engine/log.h"
#include "framework/text.h"

namespace {

// In seconds of game time, counted in frames, not real time.
constexpr float kLongestWaitForControl = 10;

// A path such as "menu>ok" means an "ok" at any depth below a "menu". Below a node that matches
// the first step, the search goes on with the rest of the path. Later children are tried first and
// children before their parent, so of two nested nodes with the same name the inner one is found.
// A hidden node hides all below it.
engine::Node* findOnScreen(engine::Node& node, std::string_view path) {
    if (!node.isVisible()) return nullptr;
    const std::size_t split = path.find('>');
    const bool matches = node.name() == path.substr(0, split);
    const bool is_last = split == std::string_view::npos;
    for (const auto& child : node.children() | std::views::reverse) {
        const std::string_view rest = matches && !is_last ? path.substr(split + 1) : path;
        if (engine::Node* const found = findOnScreen(*child, rest)) return found;
    }
    // A picture whose sprite is hidden does not count itself, though its children were searched
    // above.
    const auto* const picture = dynamic_cast<cPicture*>(&node);
    return matches && is_last && (!picture || picture->sprite().isVisible()) ? &node : nullptr;
}

// Checks the ancestors too, since a control may sit in a panel that is still being shown.
bool isAtRest(const engine::Node* node) {
    for (; node; node = node->parent()) {
        const auto* const picture = dynamic_cast<const cPicture*>(node);
        if (picture && (picture->showState() == ePictureStateShowing ||
                        picture->showState() == ePictureStatePostShow)) {
            return false;
        }
    }
    return true;
}

std::string parameter(const std::string& url, const std::string& name) {
    const std::size_t found = url.find('&' + name + '=');
    if (found == std::string::npos) return {};
    // The 2 skips '&' and '='. In "?v=1&t=event&ec=x", "&t=" is found at 4, the value starts at 7
    // and ends before the '&' at 12. The leading '&' keeps "t" from matching the end of a longer
    // name, but also means that a parameter right after '?' is not found.
    const std::size_t start = found + name.size() + 2;
    return url.substr(start, url.find('&', start) - start);
}

}  // namespace

HeadlessHost::HeadlessHost() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        (level == engine::LogLevel::Warning ? warnings : debug_lines).emplace_back(line);
    });
}

HeadlessHost::~HeadlessHost() {
    // Quits while the sink is still set, so that lines logged on closing are recorded. The sink
    // holds `this` and must be gone before the host is.
    quit();
    engine::setLogSink(nullptr);
}

void HeadlessHost::startEngine() {
    quit();
    m_engine = std::make_unique<engine::Engine>(
        engine::Services{files, audio, http, device, real_graphics ? *real_graphics : graphics},
        frame_size);
}

void HeadlessHost::launch(std::unique_ptr<engine::Application> application) {
    startEngine();
    if (!m_engine->launch(std::move(application))) throw std::runtime_error("the launch failed");
}

engine::Scene& HeadlessHost::launchEmptyScene() {
    startEngine();
    // No application is launched here, so the search path and the view are set up by hand before
    // the scene runs.
    m_engine->resources().setSearchPath("hd");
    m_engine->view().setContentScale(3.375F);
    m_engine->view().setDesignResolution({480, 320}, engine::ResolutionPolicy::FixedHeight);
    m_engine->runScene(std::make_unique<engine::Scene>());
    return scene();
}

void HeadlessHost::step(float dt) {
    // The clock moves first, so code that reads it during the frame sees the time at the frame's
    // end. A `dt` of 1/60 adds 16667 microseconds.
    device.clock += std::chrono::microseconds(std::lround(dt * 1e6));
    m_engine->step(dt);
}

void HeadlessHost::run(float seconds, float dt) {
    // Rounds to whole frames: 1.5 seconds at 1/60 are 90 frames, and less than half a frame runs
    // none.
    for (long frames = std::lround(seconds / dt); frames > 0; --frames) step(dt);
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, float limit, float dt) {
    // Checked before the first frame and again after the last: a limit of 10 with a `dt` of 0.1
    // allows 100 frames and 101 checks.
    for (long frames = std::lround(limit / dt); !condition(); --frames) {
        if (frames <= 0) return false;
        step(dt);
    }
    return true;
}

void HeadlessHost::touch(engine::TouchPhase phase, Vec2 point) {
    m_engine->touch(phase, m_engine->view().toFrame(point));
}

// With 0 moves the loop in `drag` is skipped, leaving a press, a frame, a release and a frame.
void HeadlessHost::tapAt(Vec2 point) { drag(point, point, 0); }

void HeadlessHost::drag(Vec2 from, Vec2 to, int moves) {
    touch(engine::TouchPhase::Began, from);
    step();
    for (int move = 1; move <= moves; ++move) {
        // With 4 moves the shares are 0.25, 0.5, 0.75 and 1, so the last move already lies at
        // `to`.
        const float share = static_cast<float>(move) / static_cast<float>(moves);
        touch(engine::TouchPhase::Moved, from + (to - from) * share);
        step();
    }
    touch(engine::TouchPhase::Ended, to);
    step();
}

void HeadlessHost::tap(std::string_view name) {
    // Looks the picture up anew on each check, as the node may be replaced while frames run.
    const auto is_ready = [&] { return findPicture(name) && isAtRest(findPicture(name)); };
    if (!runUntil(is_ready, kLongestWaitForControl)) {
        throw std::runtime_error(engine::concat("no picture named ", name, " is on screen"));
    }
    tap(*findPicture(name));
}

engine::Node* HeadlessHost::find(std::string_view name) const {
    return findOnScreen(scene(), name);
}

// Null also when the node found under that name is not a picture.
cPicture* HeadlessHost::findPicture(std::string_view name) const {
    return dynamic_cast<cPicture*>(find(name));
}

// An empty result may mean an empty text, a hidden one, or no such text at all.
std::string HeadlessHost::textOf(std::string_view name) const {
    const cPicture* const picture = findPicture(name);
    const cText* const text = picture ? picture->caption() : dynamic_cast<cText*>(find(name));
    return text && text->isVisible() ? text->text() : "";
}

Vec2 HeadlessHost::centreOf(const cPicture& picture) {
    // The centre is taken in the sprite's own space and then carried to the scene, so the
    // transforms in between are included.
    return picture.sprite().transformToScene().apply(picture.sprite().size().half());
}

std::vector<std::string> HeadlessHost::hits() const {
    std::vector<std::string> summaries;
    for (const std::string& url : http.urls) {
        // An event with ec=level, ea=win, el=3 and ev=1 reads "level/win/3/1"; a parameter that is
        // not there leaves its place between the slashes empty. Other hits give their "cd" alone.
        summaries.push_back(parameter(url, "t") == "event"
                                ? engine::concat(parameter(url, "ec"), '/', parameter(url, "ea"),
                                                 '/', parameter(url, "el"), '/',
                                                 parameter(url, "ev"))
                                : parameter(url, "cd"));
    }
    return summaries;
}
