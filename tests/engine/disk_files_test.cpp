#include "engine/disk_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "support/scratch_folder.h"

namespace {

struct DiskFiles : testing::Test {
    ScratchFolder folder;
    engine::DiskFiles files{"", folder.path() + "new/"};
    const std::string path = files.writableFolder() + "progress";
    const std::string old_content = std::string(30'000, 'a');
    const std::string new_content = std::string(40'000, 'b');
};

TEST_F(DiskFiles, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    ASSERT_TRUE(files.write(path, old_content));
    const auto write_on_a_full_disk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(files.write(path, new_content));
    };
    EXPECT_EXIT(write_on_a_full_disk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(files.read(path), old_content);
    EXPECT_FALSE(files.exists(path + ".new"));
}

TEST_F(DiskFiles, AProcessKilledWhileSavingLeavesTheOldContentOrTheNew) {
    ASSERT_TRUE(files.write(path, old_content));
    std::mt19937 random(1);
    for (int kills = 0; kills < 1000; ++kills) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        close(started[1]);
        while (saver == 0) files.write(path, random() % 2 ? old_content : new_content);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random() % 3000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const auto content = files.read(path);
        ASSERT_TRUE(content == old_content || content == new_content) << "after kill " << kills;
    }
}

}  // namespace
