/*
 * Runs the desktop's services against real counterparts: HTTP against servers on the loopback,
 * audio against SDL's drivers, and random numbers against sources that fail on demand. Option
 * parsing is checked on plain words. Several tests choose an SDL driver through the environment,
 * which has to happen before the window or the audio is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

#include "desktop/curl_http.h"
#include "desktop/desktop_device.h"
#include "desktop/mixer_audio.h"
#include "desktop/options.h"
#include "desktop/window.h"
#include "engine/log.h"
#include "framework/profile.h"
#include "support/headless_host.h"
#include "support/loopback_server.h"

namespace {

using testing::HasSubstr;

// Polls about once a millisecond until the callback has set the status. There is no time limit, so
// a request that is never concluded hangs the test. The callback writes to a local, which is sound
// because the function returns only after it has run.
int statusOf(desktop::CurlHttp& http, const std::string& url,
             const LoopbackServer* answering = nullptr) {
    std::optional<int> status;
    http.get(url, [&](int code) { status = code; });
    if (answering) answering->answer();
    for (; !status; usleep(1000)) http.deliverResponses();
    return *status;
}

TEST(Http, AnAnalyticsHitArrivesAtTheServer) {
    const LoopbackServer server;
    desktop::CurlHttp http;
    FakeFiles files;
    FakeAudio audio;
    FakeDevice device;
    FakeGraphics graphics(files);
    // The address must be in place before the engine and the profile are made, since nothing after
    // them prompts a request. Nor does anything call deliverResponses here, so the hit has to
    // leave without it.
    device.variables["MORVANE_ANALYTICS_URL"] = server.url;
    const engine::Engine engine({files, audio, http, device, graphics}, {1280, 720});
    const cProfile profile;
    EXPECT_THAT(
        server.answer(),
        testing::ContainsRegex("^GET /collect\\?v=1&.*&ec=Users&ea=CreateID&el=success&ev=5&"));
}

TEST(Http, AServerThatHangsOrRefusesHoldsNothingUp) {
    const LoopbackServer hanging;
    const LoopbackServer answering;
    // Declared outside the block, so that a callback run while the client is being destroyed could
    // still be seen.
    bool hanging_ended = false;
    {
        desktop::CurlHttp http;
        http.get(hanging.url, [&](int) { hanging_ended = true; });
        // The temporary server is gone at the end of this statement, which leaves an address where
        // nobody listens.
        const std::string refusing = LoopbackServer().url;
        EXPECT_EQ(statusOf(http, refusing), 0);
        EXPECT_EQ(statusOf(http, answering.url, &answering), 204);
        EXPECT_EQ(statusOf(http, "file:///etc/passwd"), 0);
    }
    EXPECT_FALSE(hanging_ended);
}

TEST(Audio, PlaysOnADeviceAndStaysSilentWithoutOne) {
    const HeadlessHost host;
    const std::string sounds = host.files.assetFolder() + "hd/sounds/";
    for (const auto& [driver, plays] : {std::pair{"dummy", true}, {"no-such-driver", false}}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        desktop::MixerAudio audio;
        audio.playMusic(sounds + "music_menu.ogg", true);
        audio.playEffect(sounds + "click.ogg", true);
        EXPECT_EQ(Mix_PlayingMusic() && Mix_Playing(-1), plays);
        audio.pauseMusic();
        // The music was paused before the suspension, so resuming must leave it paused. Without a
        // device the same calls must pass without a warning.
        audio.setSuspended(true);
        audio.setSuspended(false);
        EXPECT_TRUE(!plays || Mix_PausedMusic()) << "coming back does not undo the player's switch";
    }
    EXPECT_THAT(host.warnings, testing::IsEmpty());
}

TEST(Device, StartsAndDrawsWhenTheSystemHasNoRandomnessToGive) {
    HeadlessHost host;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    desktop::Window window({1280, 720});
    constexpr const char* kCannotOpen = "random_device could not be opened";
    constexpr const char* kCannotRead = "random_device could not be read";
    const auto unavailable = []() -> desktop::RandomSource {
        throw std::runtime_error(kCannotOpen);
    };
    // Each call makes a source with its own counter, so both devices get 1 and 2 before the
    // failure.
    const auto failsAtTheThirdDraw = [] {
        return [draws = 0U]() mutable {
            if (++draws == 3) throw std::runtime_error(kCannotRead);
            return draws;
        };
    };
    const struct {
        const char* problem;
        std::function<desktop::RandomSource()> open;
        std::vector<std::uint32_t> first_draws;
    } cases[] = {{kCannotOpen, unavailable, {}}, {kCannotRead, failsAtTheThirdDraw, {1, 2}}};
    for (const auto& [problem, open, first_draws] : cases) {
        SCOPED_TRACE(problem);
        std::srand(1);
        // Notes the first number of seed 1, then the seed is set again. If a device drew from the
        // C generator or seeded it, the comparison at the end would see another number.
        const int first_c_draw = std::rand();
        std::srand(1);
        std::array<std::set<std::uint32_t>, 2> draws;
        std::vector<std::uint32_t> taken;
        {
            std::array<std::optional<desktop::DesktopDevice>, 2> devices;
            for (auto& device : devices) device.emplace(window, open);
            for (std::size_t i = 0; i < 1000; ++i) {
                for (std::size_t d = 0; d < devices.size(); ++d) {
                    const std::uint32_t number = devices[d]->randomNumber();
                    draws[d].insert(number);
                    if (d == 0 && i < first_draws.size()) taken.push_back(number);
                }
            }
        }
        EXPECT_EQ(taken, first_draws) << "the system's draws while it gives them";
        // Leaves room for a few repeats among 1000 draws, but not for a constant or a short cycle.
        EXPECT_GT(draws[0].size(), 990U);
        EXPECT_NE(draws[0], draws[1]) << "two devices of one moment draw apart";
        EXPECT_EQ(std::rand(), first_c_draw) << "the C generator is left alone";
        const auto one_line = HasSubstr(engine::concat("randomness cannot be had (", problem));
        // One warning per device, however many draws follow the failure. The exchange empties the
        // list for the next case.
        EXPECT_THAT(std::exchange(host.warnings, {}), testing::ElementsAre(one_line, one_line));
    }
}

TEST(Options, TakeSizesFromFiveByFourToSixteenByNine) {
    const auto parse = [](std::vector<std::string_view> words) {
        return desktop::parseOptions(words);
    };
    EXPECT_EQ(parse({"--size", "1280x1024"}).frame, (Size{1280, 1024}));
    // 1366 / 768 is 1.7786, a little over the 1.7778 of 16:9, so the upper bound needs some
    // tolerance.
    EXPECT_EQ(parse({"--verbose", "--size", "1366x768"}).frame, (Size{1366, 768}));
    // The first two miss the range with ratios of 1 and 2.37. 16x9 has an allowed ratio and must
    // be refused for its smallness.
    for (const char* size : {"1000x1000", "2560x1080", "1280", "1280x720p", "-16x-9", "16x9", ""}) {
        EXPECT_THROW(parse({"--size", size}), std::invalid_argument) << size;
    }
    EXPECT_THROW(parse({"--size"}), std::invalid_argument);
    EXPECT_THROW(parse({"--fast"}), std::invalid_argument);
    EXPECT_THAT(desktop::helpText(), HasSubstr("MORVANE_ANALYTICS_URL"));
}

}  // namespace
