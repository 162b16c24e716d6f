#include "engine/disk_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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

// Whatever was planted where the save writes, it writes beside and renames over, so that nothing
// outside the folder is written and the progress never becomes a link.
TEST_F(DiskFiles, ASaveNeverWritesThroughALinkOrAFileThatStandsInItsWay) {
    const std::string victim = folder.path() + "victim";
    const struct {
        const char* planted;
        void (*plant)(const char* victim, const char* at);
    } cases[] = {
        {"a link at the draft", [](const char* to, const char* at) { symlink(to, at); }},
        {"a hard link at the draft", [](const char* to, const char* at) { link(to, at); }},
        {"a link at the file", [](const char* to, const char* at) { symlink(to, at); }},
    };
    for (const auto& [planted, plant] : cases) {
        SCOPED_TRACE(planted);
        std::filesystem::remove(path);
        ASSERT_TRUE(files.write(victim, old_content));
        const bool is_at_file = std::string_view(planted).ends_with("file");
        plant(victim.c_str(), (is_at_file ? path : path + ".new").c_str());
        ASSERT_TRUE(files.write(path, new_content));
        EXPECT_EQ(files.read(victim), old_content);
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(files.read(path), new_content);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".new")));
    }
}

TEST_F(DiskFiles, AFileIsReadInPiecesAndGivenASecondNameWithoutACopy) {
    ASSERT_TRUE(files.write(path, old_content + new_content));
    EXPECT_EQ(files.readPart(path, 29'990, 20), std::string(10, 'a') + std::string(10, 'b'));
    EXPECT_EQ(files.readPart(path, 69'990, 20), std::string(10, 'b'));
    EXPECT_EQ(files.readPart(path, 80'000, 20), "");
    EXPECT_EQ(files.readPart(path + "x", 0, 20), std::nullopt);

    ASSERT_TRUE(files.link(path, path + ".kept"));
    EXPECT_FALSE(files.link(path, path + ".kept")) << "nothing that stands there is replaced";
    ASSERT_TRUE(files.write(path, new_content));
    EXPECT_EQ(files.read(path + ".kept"), old_content + new_content);
}

TEST_F(DiskFiles, AFileReachedThroughALinkOutOfItsFolderIsNotThere) {
    const std::string outside = folder.path() + "outside/";
    ASSERT_TRUE(files.write(outside + "w.xml", old_content));
    ASSERT_TRUE(files.write(path, new_content));
    const std::string in = files.writableFolder();
    symlink(outside.c_str(), (in + "world_1").c_str());
    symlink((outside + "w.xml").c_str(), (in + "a.xml").c_str());
    symlink("progress", (in + "b.xml").c_str());
    symlink("nowhere", (in + "c.xml").c_str());
    for (const char* name : {"world_1/w.xml", "a.xml", "c.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(in + name));
        EXPECT_EQ(files.readPart(in + name, 0, 10), std::nullopt);
        EXPECT_EQ(files.size(in + name), std::nullopt);
        EXPECT_EQ(files.read(in + name), std::nullopt);
        EXPECT_TRUE(files.isBlocked(in + name));
    }
    EXPECT_EQ(files.read(in + "b.xml"), new_content) << "a link within the folder is followed";
    EXPECT_EQ(files.size(in + "b.xml"), new_content.size());
    EXPECT_FALSE(files.isBlocked(in + "b.xml"));
    EXPECT_TRUE(files.isBlocked(in)) << "a folder is no file to read";
    EXPECT_FALSE(files.isBlocked(in + "d.xml"));
    EXPECT_EQ(files.read(outside + "w.xml"), old_content) << "outside both folders, anything goes";
}

}  // namespace
