// The game's real binary, as a player meets it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include "engine/disk_files.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/scratch_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Program : testing::Test {
    Program() {
        // Set before a Process is made, so that each game a test starts inherits it and keeps its
        // progress under the scratch folder, where progress() reads it.
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    std::string progress() const {
        return engine::DiskFiles("", "")
            .read(home.path() + "morvane/datag4.xml", UINTMAX_MAX)
            .content;
    }

    /// Clicks all over the board, where the dialogs' buttons are too, and never on the bar. The
    /// window fills the screen.
    void clickAbout() {
        std::vector<std::string> command{"xdotool"};
        // Thirty clicks go into one xdotool command, x from 230 to 1029 and y from 20 to 699, with
        // 4 ms after each: at least 0.12 s a call.
        for (int click = 0; click < 30; ++click) {
            command.insert(command.end(), {"mousemove", std::to_string(230 + random() % 800),
                                           std::to_string(20 + random() % 680), "mousedown", "1",
                                           "mouseup", "1", "sleep", "0.004"});
        }
        // A failure here returns from clickAbout() alone; the test that called it goes on.
        ASSERT_EQ(Process(command).finish(), 0);
    }

    ScratchFolder home;
    std::mt19937 random{1};
};

TEST_F(Program, IsClickedThroughTheFirstLevelAndRemembersIt) {
    const VirtualDisplay display;
    // The test never calls answer() on this server, so play must go on whatever becomes of the
    // requests sent there.
    const LoopbackServer hanging;
    setenv("MORVANE_ANALYTICS_URL", hanging.url.c_str(), 1);
    Process game({MORVANE_PROGRAM});
    // The space before Level keeps longer names such as LikeMenuLastLevel from matching. After
    // 3000 rounds the loop gives up, and the ASSERT below fails.
    for (int round = 0; round < 3000 && progress().find(" Level=\"1\"") == std::string::npos;
         ++round) {
        clickAbout();
    }
    EXPECT_EQ(game.finish(SIGTERM), 0);
    EXPECT_THAT(game.remainingLines(), testing::IsEmpty());
    ASSERT_THAT(progress(), HasSubstr(" Level=\"1\""));

    const LoopbackServer server;
    setenv("MORVANE_ANALYTICS_URL", server.url.c_str(), 1);
    Process again({MORVANE_PROGRAM});
    // Only one of the three has to be the event, so their order does not matter.
    const std::array hits{server.answer(), server.answer(), server.answer()};
    EXPECT_THAT(hits, testing::Contains(HasSubstr("&ea=Returns&el=Level&ev=1&")));
    EXPECT_EQ(again.finish(SIGINT), 0);
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    // The copy stands in a folder without the assets, which the last case needs.
    const std::string stray_copy = home.path() + "morvane";
    std::filesystem::copy_file(MORVANE_PROGRAM, stray_copy);
    const struct {
        std::vector<std::string> command;
        int status;
        const char* message;
    } cases[] = {
        {{MORVANE_PROGRAM, "--size", "100x700"}, 2, "--size"},
        {{"env", "MORVANE_MARKET=maybe", MORVANE_PROGRAM}, 2, "MORVANE_MARKET"},
        {{"env", "-i", MORVANE_PROGRAM}, 1, "display"},
        {{"env", "SDL_VIDEODRIVER=dummy", MORVANE_PROGRAM}, 1, "OpenGL"},
        {{stray_copy}, 1, "assets"},
    };
    for (const auto& [command, status, message] : cases) {
        Process game(command);
        EXPECT_THAT(game.remainingLines(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(game.finish(), status) << message;
    }
}

}  // namespace
