#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/curl_http.h"
#include "desktop/mixer_audio.h"
#include "desktop/options.h"
#include "engine/log.h"
#include "framework/profile.h"
#include "support/headless_host.h"
#include "support/loopback_server.h"

namespace {

using testing::HasSubstr;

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
    bool hanging_ended = false;
    {
        desktop::CurlHttp http;
        http.get(hanging.url, [&](int) { hanging_ended = true; });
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
        audio.setSuspended(true);
        audio.setSuspended(false);
        EXPECT_TRUE(!plays || Mix_PausedMusic()) << "coming back does not undo the player's switch";
    }
    EXPECT_THAT(host.warnings, testing::IsEmpty());
}

TEST(Options, TakeSizesFromFiveByFourToSixteenByNine) {
    const auto parse = [](std::vector<std::string_view> words) {
        return desktop::parseOptions(words);
    };
    EXPECT_EQ(parse({"--size", "1280x1024"}).frame, (Size{1280, 1024}));
    EXPECT_EQ(parse({"--verbose", "--size", "1366x768"}).frame, (Size{1366, 768}));
    for (const char* size : {"1000x1000", "2560x1080", "1280", "1280x720p", "-16x-9", "16x9", ""}) {
        EXPECT_THROW(parse({"--size", size}), std::invalid_argument) << size;
    }
    EXPECT_THROW(parse({"--size"}), std::invalid_argument);
    EXPECT_THROW(parse({"--fast"}), std::invalid_argument);
    EXPECT_THAT(desktop::helpText(), HasSubstr("MORVANE_ANALYTICS_URL"));
}

}  // namespace
