// Measures the game at 1280x720 on a virtual display, and so on the software renderer. Machines are
// noisy: compare figures within one run.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "desktop/window.h"
#include "engine/log.h"
#include "flow/level.h"
#include "framework/profile.h"
#include "framework/progress_file.h"
#include "framework/progress_sieve.h"
#include "support/board_play.h"
#include "support/process.h"
#include "support/scratch_folder.h"

namespace {

// Times launches, starts with odd progress files, an idle title and a played level, and prints one
// line for each figure, with a goal where one is set. The main function first prepares a virtual
// display and a scratch data folder for the game processes it starts. Those are watched from
// outside, through their output, their /proc entry and their CPU clock. Play instead runs the game
// inside this process, so that single frames and allocations can be measured. Samples come from
// timeEach or a Stopwatch, are reduced by percentile and end in report.
thread_local long g_allocations = 0;

constexpr Size kFrame{1280, 720};
constexpr int kLaunches = 5;
constexpr int kFrames = 800;
// The labels in reportTrips say 10 and 100 trips as plain text, so they have to be changed
// together with this number.
constexpr int kTrips = 100;
constexpr int kLevel = 11;

// Seven rows of nine cells, with a slash between rows.
const DrawnLevel kBusiestBoard{
    "w b w b . b w b w / b bK b w 0 w b bK b / w b g b * b g b w / . w b w b w b w . /"
    "w b F b * b F b w / b w b w 1 w b w b / w b w b * b w b w"};

// Runs from its construction on a steady clock, so a change of the system time cannot bend a
// figure.
class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

// Each run gets its own watch, and the time spent storing the result falls outside it.
template <class Work>
std::vector<double> timeEach(int count, Work work) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const Stopwatch watch;
        work();
        times.push_back(watch.milliseconds());
    }
    return times;
}

// Takes a copy, since it sorts. The index is rounded down: of 5 values the median is 4 * 50 / 100
// = 2, the third smallest; of 800 values the 99th percentile is 799 * 99 / 100 = 791. There must
// be at least one value.
double percentile(std::vector<double> values, std::size_t percent = 50) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

// A negative goal means none, so that 0 can be a real goal, as it is for allocations. A value
// equal to its goal meets it.
void report(const std::string& what, double value, const char* unit, double goal = -1) {
    std::printf("%-46s %9.3f %-3s", what.c_str(), value, unit);
    if (goal >= 0) std::printf("  goal %-6.4g %s", goal, value <= goal ? "" : "MISSED");
    std::printf("\n");
}

// Reads words up to the field's name, colon included, and takes the number after it, which the
// kernel gives in kB. A field that is not found gives 0. VmHWM is the peak of resident memory,
// VmRSS what is resident now.
double megabytes(const char* field, pid_t process = getpid()) {
    std::ifstream status(engine::concat("/proc/", process, "/status"));
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// CPU time of all the threads of the process so far. A share of a core comes from the difference
// of two calls.
double cpuSeconds(pid_t process) {
    clockid_t clock = 0;
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void showBareWindow() {
    desktop::Window window(kFrame);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    // The word measureLaunch waits for. It goes out after present, so that the time includes the
    // picture.
    std::fputs("shown\n", stderr);
    // Keeps the window up until the parent has read the memory and kills this process.
    pause();
}

void measureLaunch() {
    std::vector<double> bare, picture, menu;
    double bare_memory = 0;
    for (int i = 0; i < kLaunches; ++i) {
        // Started before the process, so that the cost of creating and loading it counts.
        const Stopwatch bare_watch;
        // This same program again, which main sends straight to showBareWindow.
        Process window({"/proc/self/exe", "--bare"});
        window.waitForLine("shown");
        bare.push_back(bare_watch.milliseconds());
        // Read while the process still lives, as its /proc entry goes with it. The figure reported
        // is that of the last launch.
        bare_memory = megabytes("VmHWM:", window.id());
        window.finish(SIGKILL);

        const Stopwatch watch;
        Process game({MORVANE_PROGRAM, "--verbose"});
        game.waitForLine("launch picture shown");
        picture.push_back(watch.milliseconds());
        game.waitForLine("first frame shown");
        // The same watch as for the picture, so the time to the menu includes the time to the
        // picture.
        menu.push_back(watch.milliseconds());
    }
    report("bare window: first picture", percentile(bare), "ms");
    report("bare window: memory", bare_memory, "MB");
    // The goal moves with the machine: if a bare window takes 60 ms, the game's first picture may
    // take 120.
    report("launch to first picture", percentile(picture), "ms", 2 * percentile(bare));
    report("launch to main menu", percentile(menu), "ms", 400);
}

/// A progress file as a player may leave it, or one that only a hostile hand makes.
struct sProgressCase {
    const char* name;
    // Writes the case's file at the given path, into a folder that has just been emptied.
    std::function<void(const std::string& path)> lay;
};

void layText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The largest of each kind that is still read: one long value, as many attributes as fit, the
// deepest nesting; and a sparse file far beyond the bound, with and without the second name that a
// start closed before its save leaves.
std::vector<sProgressCase> progressCases(const std::string& shipped) {
    // The 64 bytes spare leave space for the name and quotes around the long value, and for the
    // last attribute, which may run past the room.
    const std::size_t room = cProgressFile::kLargestRead - shipped.size() - 64;
    // Refers to the caller's string, and the cases keep copies of this lambda, so that string must
    // outlive them. Text that is not found makes insert throw.
    const auto inserted = [&shipped](const char* before, const std::string& text) {
        std::string content = shipped;
        return content.insert(content.find(before), text);
    };
    std::string attributes;
    for (int n = 0; attributes.size() < room; ++n) attributes += engine::concat(" a", n, "=\"\"");
    std::string nest;
    // One level fewer than the bound, because the nest goes inside main, which is itself a level.
    for (std::size_t depth = 1; depth < cProgressSieve::kDeepest; ++depth) nest += "<a>";
    for (std::size_t depth = 1; depth < cProgressSieve::kDeepest; ++depth) nest += "</a>";
    const auto sparse = [shipped](const std::string& path) {
        layText(path, shipped);
        // Extends the file with a hole that reads as zeros and takes up no disk space. The shipped
        // text still stands at its start.
        truncate(path.c_str(), std::int64_t{8} << 30);
    };
    return {
        {"none", [](const std::string&) {}},
        {"as shipped", [shipped](const std::string& path) { layText(path, shipped); }},
        {"one long value",
         [=](const std::string& path) {
             layText(path, inserted("Gold=", "Extra=\"" + std::string(room, 'x') + "\" "));
         }},
        {"most attributes",
         [=](const std::string& path) { layText(path, inserted(" Gold=", attributes)); }},
        {"deepest", [=](const std::string& path) { layText(path, inserted("</main>", nest)); }},
        {"8 GiB sparse", sparse},
        {"8 GiB sparse, kept aside",
         [=](const std::string& path) {
             sparse(path);
             // A hard link: both names lead to the same 8 GiB file.
             link(path.c_str(), (path + ".damaged").c_str());
         }},
    };
}

// Whatever stands at the progress file's name, the title comes about as soon as with none.
void measureProgressFiles(const std::string& home) {
    // Joined without a separator, so home must end in a slash.
    const std::string folder = home + "morvane/";
    std::filesystem::create_directories(folder);
    std::ifstream shipped_file(MORVANE_ASSET_FOLDER "hd/xml/datag4.xml");
    const std::string shipped{std::istreambuf_iterator<char>(shipped_file), {}};
    double first_menu = 0, first_memory = 0;
    for (const sProgressCase& each : progressCases(shipped)) {
        std::vector<double> menu, memory;
        for (int i = 0; i < kLaunches; ++i) {
            // Emptied before every launch, so that nothing an earlier start left behind takes
            // part.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            each.lay(folder + "datag4.xml");
            const Stopwatch watch;
            Process game({MORVANE_PROGRAM, "--verbose"});
            game.waitForLine("first frame shown");
            menu.push_back(watch.milliseconds());
            memory.push_back(megabytes("VmHWM:", game.id()));
            game.finish(SIGKILL);
        }
        // The first case, with no file, sets the goals of the others.
        if (first_menu == 0) {
            first_menu = percentile(menu);
            first_memory = percentile(memory);
        }
        // The first case is held against its own median and so meets both goals.
        report(engine::concat("progress ", each.name, ": to the main menu"), percentile(menu), "ms",
               first_menu + 1000);
        report(engine::concat("progress ", each.name, ": peak memory"), percentile(memory), "MB",
               2 * first_memory);
    }
    // Leaves no progress file behind for the measurements that follow.
    std::filesystem::remove_all(folder);
}

void measureTitle() {
    Process game({MORVANE_PROGRAM});
    // Time for the title to come up and settle before its peak is read.
    sleep(3);
    report("peak memory on the title", megabytes("VmHWM:", game.id()), "MB", 170);
    // Unmapping takes the window off the screen while the process runs on.
    Process({"xdotool", "search", "--name", "My Game", "windowunmap"}).finish();
    sleep(1);
    const double before = cpuSeconds(game.id());
    sleep(2);
    // CPU seconds over two seconds of waiting: 0.01 s used is 0.5 %, and the goal of 1 % allows
    // 0.02 s.
    report("minimised: share of one core", (cpuSeconds(game.id()) - before) / 2 * 100, "%", 1);
    const Stopwatch watch;
    // SIGTERM, which a program can handle, where the other measurements use SIGKILL, which it
    // cannot.
    game.finish(SIGTERM);
    report("closing while minimised", watch.milliseconds(), "ms", 1000);
}

/// The whole game in a real window.
class Play {
public:
    Play() {
        m_game.real_graphics = &m_window.graphics();
        m_game.setCampaignAt(kLevel);
        // Ample for the 104 level starts of a full measure: the first, 100 trips and three worlds.
        m_game.setProgress("Life", 2 * kTrips);
        layLevel(m_game, kBusiestBoard, kLevel);
        m_game.start();
        frames(kSettleFrames);
        m_game.tap(*m_game.findPicture("StartSinglePlayer"));
    }

    // The order matters: the first two figures are for things not yet visited, and reportTrips
    // later repeats both when they are warm.
    void measure() {
        report("to the map, first time", longestFrame(), "ms", 150);
        reportFrames("map");
        report("level start, first time", goToLevel(), "ms", 150);
        playToFirstTurn(m_game);
        tapCell(m_game, legalMoves().front().source);
        reportFrames("busiest board");
        reportLogic();
        reportTrips();
    }

private:
    static constexpr int kSettleFrames = 12;

    // Each sample covers a whole frame: the step of the logic, the drawing and the present.
    std::vector<double> frames(int count) {
        return timeEach(count, [this] {
            m_game.step();
            m_window.draw(engine::Engine::get());
            m_window.present();
        });
    }

    // The worst of a few frames, since loading may fall on any of them.
    double longestFrame() { return std::ranges::max(frames(kSettleFrames)); }

    double goToLevel() {
        // Handed over by address, and alive until the frames below have run.
        const sLevelCell cell{.level_path = levelPath(kLevel), .level = kLevel, .global = kLevel};
        cLevel::getInstance()->runSinglePlayer(&cell, false);
        return longestFrame();
    }

    void reportFrames(const std::string& where) {
        const std::vector<double> times = frames(kFrames);
        report("frame on the " + where + ": median", percentile(times), "ms", 8);
        report("frame on the " + where + ": 99th percentile", percentile(times, 99), "ms", 12.5);
    }

    void reportLogic() {
        // Steps without drawing, so this is the logic's part of the frame alone.
        report("game logic in a frame", percentile(timeEach(kFrames, [this] { m_game.step(); })),
               "ms", 0.2);
        const long before = g_allocations;
        m_game.run(10);
        report("allocations in ten seconds of frames", static_cast<double>(g_allocations - before),
               "", 0);

        cBoard& board = *cBoard::getInstance();
        const auto choose = [&board] {
            // Cleared before each choice, so that every run begins from the same state.
            board.clearPlayerOptions();
            board.prepareAiTurn();
            board.showAIOption();
        };
        report("the computer's choice of a move", percentile(timeEach(kFrames, choose)), "ms", 0.2);
    }

    void reportTrips() {
        std::vector<double> returns, starts;
        double early_memory = 0;
        for (int trip = 1; trip <= kTrips; ++trip) {
            cLevel::getInstance()->runLevelMenu();
            returns.push_back(longestFrame());
            starts.push_back(goToLevel());
            // The base for the last trip. By then what is loaded once should be in place, and
            // growth beyond 5 % misses the goal: 100 MB may become 105.
            if (trip == 10) early_memory = megabytes("VmRSS:");
        }
        report("return to the map", percentile(returns), "ms", 50);
        report("level start", percentile(starts), "ms", 50);
        report("memory after 10 trips", early_memory, "MB");
        report("memory after 100 trips", megabytes("VmRSS:"), "MB", early_memory * 1.05);

        for (const int world : {1, 2, 0}) {
            cProfile::getInstance()->World = world;
            cLevel::getInstance()->runLevelMenu();
            frames(kSettleFrames);
            m_game.drag({500, 20}, {-1500, 20});
            frames(kSettleFrames);
            goToLevel();
        }
        report("peak memory, all three worlds visited", megabytes("VmHWM:"), "MB", 300);
    }

    // Declared before the game, which gets a pointer to its graphics: the window is built first
    // and destroyed last.
    desktop::Window m_window{kFrame};
    GameHost m_game;
};

}  // namespace

// Counted, to show that a frame allocates nothing.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // One counter per thread, so reportLogic sees its own thread's allocations. The standard array
    // and nothrow forms call this operator and are counted too.
    ++g_allocations;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
    // Comes before the display is made: the bare window has to open on the display of the parent
    // that launched it.
    if (argc > 1 && argv[1] == std::string_view("--bare")) showBareWindow();
    const VirtualDisplay display;
    const ScratchFolder home;
    // Set before anything is launched, because child processes take over the environment as it is
    // at their start.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    measureLaunch();
    measureProgressFiles(home.path());
    measureTitle();
    Play().measure();
}
