#include "engine/disk_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::eFileState;
using engine::eLinks;

/// The files of the disk, with the system's calls that may fail in the test's hands.
struct SeamedFiles : engine::DiskFiles {
    using engine::DiskFiles::DiskFiles;

    // A hook can force a failure but not a success, since after its consent the real sync still
    // decides. With no hook set, this is the plain sync.
    bool sync(int descriptor) override {
        return (!may_sync || may_sync(descriptor)) && DiskFiles::sync(descriptor);
    }
    std::uint32_t draftTag() override { return tags ? tags() : DiskFiles::draftTag(); }

    /// Whether the sync may succeed, asked before it is made.
    std::function<bool(int descriptor)> may_sync;
    // Replaces the tag in a draft's name, so that a test can know the name beforehand: 0xabcd
    // appears there as 0000abcd.
    std::function<std::uint32_t()> tags;
};

/// Where the descriptor leads; a folder's ends with a separator.
std::string pathOf(int descriptor) {
    // Zeroed, so that a failed fstat reads as no folder. The link under /proc gives the path that
    // the descriptor has at this moment.
    struct stat status {};
    fstat(descriptor, &status);
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string() +
           (S_ISDIR(status.st_mode) ? "/" : "");
}

/// A file that counts the bytes asked of it.
struct CountedFile : engine::OpenFile {
    // The counter belongs to the caller and must outlive the file; several files may add to the
    // same one.
    CountedFile(std::string bytes, std::uintmax_t its_size, std::uintmax_t& asked_of_all)
        : content(std::move(bytes)), length(its_size), asked(asked_of_all) {}

    std::uintmax_t size() const override { return length; }
    std::optional<std::string> readAt(std::uintmax_t offset, std::size_t most) const override {
        // Counted before the outcome is known, so failed and short reads count in full.
        asked += most;
        if (offset + most > fails_from) return std::nullopt;
        // The offset is held to the content's end, because substr throws beyond it. With 5 bytes
        // held, offset 3 gives the last 2 and offset 9 gives an empty string.
        return content.substr(std::min<std::uintmax_t>(offset, content.size()), most);
    }
    bool isSameFileAs(const OpenFile&) const override { return false; }

    std::string content;
    std::uintmax_t length;  ///< which the content may fall short of, as a file cut short does
    std::uintmax_t& asked;
    std::uintmax_t fails_from = UINTMAX_MAX;  ///< a read that reaches it fails
};

/// Files at whose path a small file stands for the first opening, and one of 8 GiB for any later.
struct SwappedFiles : engine::Files {
    std::string assetFolder() const override { return "/"; }
    std::string writableFolder() const override { return "/"; }
    engine::Opened open(const std::string&, engine::eLinks) const override {
        // The counter is mutable because opening is const. A reader that opens the path twice
        // would get the size or the bytes of the second, huge file.
        const bool is_first = openings++ == 0;
        return {eFileState::File, std::make_unique<CountedFile>(is_first ? "small" : "",
                                                                is_first ? 5 : kHuge, asked)};
    }
    bool write(const std::string&, std::string_view) override { return false; }
    bool addName(const engine::OpenFile&, const std::string&, const std::string&) override {
        return false;
    }
    bool writeCopy(const engine::OpenFile&, const std::string&) override { return false; }
    bool moveAside(const std::string&, const std::string&) override { return false; }

    static constexpr std::uintmax_t kHuge = std::uintmax_t{8} << 30;
    mutable int openings = 0;
    mutable std::uintmax_t asked = 0;
};

struct DiskFiles : testing::Test {
    /// What the file holds, or its state when it holds nothing that may be read.
    std::string contentOf(const std::string& at, eLinks links = eLinks::WithinFolder) const {
        const engine::FileContent file = files.read(at, UINTMAX_MAX, links);
        return file.state == eFileState::File ? file.content
                                              : "state " + std::to_string(int(file.state));
    }
    /// The names in the writable folder.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(files.writableFolder())) {
            all.push_back(entry.path().filename());
        }
        // Directory iteration has no set order, and the tests compare whole lists.
        std::ranges::sort(all);
        return all;
    }

    // The order of these members matters, as each initializer uses the ones above it. The writable
    // folder is a subfolder, which leaves room beside it for files that links can lead out to.
    ScratchFolder folder;
    SeamedFiles files{"", folder.path() + "new/"};
    const std::string path = files.writableFolder() + "progress";
    // The two contents differ in both letter and length, so a mixture or a truncated file equals
    // neither.
    const std::string old_content = std::string(30'000, 'a');
    const std::string new_content = std::string(40'000, 'b');
};

TEST_F(DiskFiles, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoDraft) {
    ASSERT_TRUE(files.write(path, old_content));
    const auto write_on_a_full_disk = [&] {
        // Going over the size limit raises this signal, which would end the process. Once it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code is the result of the save, so the expected 0 means that it reported
        // failure.
        _exit(files.write(path, new_content));
    };
    EXPECT_EXIT(write_on_a_full_disk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(contentOf(path), old_content);
    EXPECT_EQ(names(), std::vector<std::string>{"progress"});
}

// Each kill may leave a draft of its own; the next run's first save removes them all.
TEST_F(DiskFiles, AProcessKilledWhileSavingLeavesTheOldContentOrTheNew) {
    ASSERT_TRUE(files.write(path, old_content));
    std::mt19937 random(1);
    for (int kills = 0; kills < 1000; ++kills) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Both processes close their writing end. The parent's read below returns 0 only when the
        // child has closed its own as well, so the kill cannot come before the child has reached
        // its saving loop.
        close(started[1]);
        while (saver == 0) files.write(path, random() % 2 ? old_content : new_content);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // Waits 0 to 2999 microseconds, so that the kills land at different points of a save. The
        // child draws from its own copy of the generator and does not disturb this sequence.
        usleep(random() % 3000);
        kill(saver, SIGKILL);
        // The child must be gone before the file is examined, or a save could still be under way.
        waitpid(saver, nullptr, 0);
        const std::string content = contentOf(path);
        ASSERT_TRUE(content == old_content || content == new_content) << "after kill " << kills;
    }
    // A new object, because the one above has already made its first save.
    engine::DiskFiles next_run("", files.writableFolder());
    ASSERT_TRUE(next_run.write(path, old_content));
    EXPECT_EQ(names(), std::vector<std::string>{"progress"});
}

// Only a plain file of the very name a save gives, of a process that has ended, is a draft left
// over; any other name beside the file is the player's.
TEST_F(DiskFiles, ASaveRemovesOnlyTheDraftsThatEndedSavesLeft) {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    // Reaping matters: until then the ended child still holds its process number and would not
    // count as gone.
    waitpid(ended, nullptr, 0);
    const std::string dead = ".new-" + std::to_string(ended);
    const std::string victim = folder.path() + "victim";
    ASSERT_TRUE(files.write(victim, old_content));
    ASSERT_TRUE(files.write(path, old_content));
    const auto plant_file = [&](const std::string& at) { ASSERT_TRUE(files.write(at, "kept")); };
    // A draft's name is .new-, the process number without leading zeros, a dash and eight
    // lowercase hex digits. Most of the names to be kept break one part of that, such as seven
    // digits, nine, a g or a capital A. The others fit but are a folder, a link or of this living
    // process. The hard link is a plain file and goes, while its target keeps its content under
    // its own name.
    const struct {
        std::string name;
        std::function<void(const std::string& at)> plant;
        bool is_removed;
    } cases[] = {
        {".new-2024-before-the-move", plant_file, false},
        {dead + "-before-the-move", plant_file, false},
        {dead + "-0000000", plant_file, false},
        {dead + "-000000001", plant_file, false},
        {dead + "-0000000g", plant_file, false},
        {dead + "-0000000A", plant_file, false},
        {dead + "-00000000-", plant_file, false},
        {".new-x-00000000", plant_file, false},
        {dead + "x-00000000", plant_file, false},
        {".new--00000000", plant_file, false},
        {".new-0" + std::to_string(ended) + "-00000000", plant_file, false},
        {dead + "-0000000a", [](const std::string& at) { mkdir(at.c_str(), 0755); }, false},
        {dead + "-0000000b", [&](const std::string& at) { symlink(victim.c_str(), at.c_str()); },
         false},
        {".new-" + std::to_string(getpid()) + "-0000000c", plant_file, false},
        {dead + "-0000000d", plant_file, true},
        {dead + "-0123abcd", [&](const std::string& at) { link(victim.c_str(), at.c_str()); },
         true},
    };
    for (const auto& [name, plant, is_removed] : cases) plant(path + name);
    ASSERT_TRUE(files.write(path + ".new", "of an earlier version"));

    engine::DiskFiles next_run("", files.writableFolder());
    ASSERT_TRUE(next_run.write(path, new_content));
    for (const auto& [name, plant, is_removed] : cases) {
        // Looks at the entry itself, as following the planted link would report on its target.
        // Exactly one of standing and removed must be true.
        EXPECT_NE(fs::exists(fs::symlink_status(path + name)), is_removed) << "progress" << name;
    }
    EXPECT_FALSE(fs::exists(path + ".new")) << "the bare draft of an earlier version goes";

    symlink(victim.c_str(), (path + ".new").c_str());
    engine::DiskFiles third_run("", files.writableFolder());
    ASSERT_TRUE(third_run.write(path, new_content));
    EXPECT_TRUE(fs::is_symlink(path + ".new")) << "unless it is no plain file";
    EXPECT_EQ(contentOf(victim), old_content);
    EXPECT_EQ(contentOf(path), new_content);
}

// A change that cannot be made sure to be on the disk is not made, as far as the game knows, and
// what it changed is still whole.
TEST_F(DiskFiles, AChangeWhoseSyncFailsFails) {
    const std::string in = files.writableFolder();
    ASSERT_TRUE(files.write(path, old_content));
    ASSERT_TRUE(files.write(in + "sub/thing", old_content));
    const engine::Opened opened = files.open(path);
    ASSERT_EQ(opened.state, eFileState::File);
    const engine::OpenFile& file = *opened.file;
    const std::string draft = path + ".new-" + std::to_string(getpid()) + "-0000abcd";
    // Fixes the tag so that the draft's path is known to the table and to the check that it is
    // gone.
    files.tags = [] { return 0xabcdU; };
    // The order of the rows matters. The move of sub reports failure because its sync is refused
    // after the renaming, so sub.aside is there for the last row to move a file out of.
    const struct {
        const char* change;
        std::string failing;  // the folder or file whose sync fails
        std::function<bool()> make;
    } cases[] = {
        {"a second name", in, [&] { return files.addName(file, path, path + ".kept"); }},
        {"a copy", in, [&] { return files.writeCopy(file, path + ".copy"); }},
        {"a save", in, [&] { return files.write(path, new_content); }},
        {"a save whose draft cannot be synced", draft,
         [&] { return files.write(path, new_content); }},
        {"a save into a folder it makes", in, [&] { return files.write(in + "made/x", "x"); }},
        {"a move", in, [&] { return files.moveAside(in + "sub", in + "sub.aside"); }},
        {"a move out of another folder", in + "sub.aside/",
         [&] { return files.moveAside(in + "sub.aside/thing", in + "thing"); }},
    };
    for (const auto& [change, failing, make] : cases) {
        SCOPED_TRACE(change);
        std::vector<std::string> synced;
        // Notes every path whose sync is asked for and refuses the one of this row. The paths are
        // resolved now, since a draft's name may be gone later.
        files.may_sync = [&](int descriptor) {
            synced.push_back(pathOf(descriptor));
            return synced.back() != failing;
        };
        EXPECT_FALSE(make());
        // Shows that the change got as far as the refused sync and did not fail for some other
        // reason.
        EXPECT_THAT(synced, testing::Contains(failing));
        const std::string content = contentOf(path);
        // Either content is allowed: a save refused at the folder's sync may already have renamed
        // its draft into place, one refused at the draft's has not.
        EXPECT_TRUE(content == old_content || content == new_content);
        EXPECT_FALSE(fs::exists(draft));
    }
}

TEST_F(DiskFiles, AFileNamedWithoutAFolderIsSavedInTheCurrentOne) {
    // In a child, because chdir would move the whole test process. Exit code 2 means that the
    // folder could not be entered, 1 that the save failed.
    const auto save_by_its_bare_name = [&] {
        if (chdir(folder.path().c_str()) != 0) _exit(2);
        _exit(engine::DiskFiles("", "").write("bare", old_content) ? 0 : 1);
    };
    EXPECT_EXIT(save_by_its_bare_name(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(contentOf(folder.path() + "bare"), old_content);
}

// Whoever planted something at the copy's name once the game had looked there, it is left as it
// is, while a save replaces what stands.
TEST_F(DiskFiles, ACopyNeverReplacesWhatAppearsAtItsName) {
    ASSERT_TRUE(files.write(path, old_content));
    const engine::Opened opened = files.open(path);
    ASSERT_EQ(opened.state, eFileState::File);
    const std::string copy = path + ".copy";
    // The sync of the first plain file comes when the copy's bytes are written but its name is not
    // yet given. Planting at that moment puts a file at the name after any earlier look at it.
    files.may_sync = [&](int descriptor) {
        struct stat status {};
        fstat(descriptor, &status);
        if (!S_ISDIR(status.st_mode) && !fs::exists(copy)) {
            std::ofstream(copy) << "planted";
        }
        return true;
    };
    EXPECT_FALSE(files.writeCopy(*opened.file, copy));
    EXPECT_EQ(contentOf(copy), "planted");
    EXPECT_EQ(names(), (std::vector<std::string>{"progress", "progress.copy"})) << "and no draft";

    // With the name free again, the hook plants once more during the save below, which must
    // replace the file where the copy had to give way.
    fs::remove(copy);
    ASSERT_TRUE(files.write(copy, new_content)) << "over what is planted again";
    EXPECT_EQ(contentOf(copy), new_content);
}

// Whatever was planted where the save writes, it writes beside under a name of its own and renames
// over, so that nothing outside the folder is written and the progress never becomes a link.
TEST_F(DiskFiles, ASaveNeverWritesThroughALinkOrAFileThatStandsInItsWay) {
    const std::string victim = folder.path() + "victim";
    const std::string next_draft = ".new-" + std::to_string(getpid()) + "-0000abcd";
    // The second field is added to the path of the progress, so an empty one plants at the
    // progress itself.
    const struct {
        const char* planted;
        std::string at;
        void (*plant)(const char* victim, const char* at);
    } cases[] = {
        {"a link", ".new", [](const char* to, const char* at) { symlink(to, at); }},
        {"a hard link", ".new", [](const char* to, const char* at) { link(to, at); }},
        {"a folder", ".new", [](const char*, const char* at) { mkdir(at, 0755); }},
        {"a link at the next draft's name", next_draft,
         [](const char* to, const char* at) { symlink(to, at); }},
        {"a hard link at the next draft's name", next_draft,
         [](const char* to, const char* at) { link(to, at); }},
        {"a link", "", [](const char* to, const char* at) { symlink(to, at); }},
    };
    for (const auto& [planted, at, plant] : cases) {
        SCOPED_TRACE(std::string(planted) + " at progress" + at);
        fs::remove(path);
        ASSERT_TRUE(files.write(victim, old_content));
        plant(victim.c_str(), (path + at).c_str());
        // A new object for each case, so that its first save meets what was planted.
        SeamedFiles run("", files.writableFolder());
        // The first tag collides with the planted draft, and the later calls give 2, 3 and so on,
        // so a save that tries again finds a free name.
        run.tags = [n = 0U]() mutable { return n++ == 0 ? 0xabcdU : n; };
        ASSERT_TRUE(run.write(path, new_content));
        ASSERT_TRUE(run.write(path, new_content)) << "and again";
        EXPECT_EQ(contentOf(victim), old_content);
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(contentOf(path), new_content);
        // Removes a planted folder as well as a file or link, so that the next case starts without
        // it.
        fs::remove_all(path + at);
    }
}

// What is read, named and copied is the file that was opened, whatever takes its path meanwhile.
TEST_F(DiskFiles, AFileOpenedOnceIsReadNamedAndCopiedAsItWasOpened) {
    ASSERT_TRUE(files.write(path, old_content + new_content));
    engine::Opened opened = files.open(path);
    ASSERT_EQ(opened.state, eFileState::File);
    const engine::OpenFile& file = *opened.file;
    ASSERT_TRUE(files.addName(file, path, path + ".kept"));
    EXPECT_FALSE(files.addName(file, path, path + ".kept")) << "nothing that stands is replaced";

    // The save puts another file at the path, while the opened one lives on through its descriptor
    // and its second name.
    ASSERT_TRUE(files.write(path, "swapped"));
    EXPECT_EQ(file.size(), 70'000U);
    // The content changes from a to b at byte 30,000, so these 20 bytes straddle the border. The
    // next read has just 10 bytes left before the end at 70,000, and one past the end gives an
    // empty string, not a failure.
    EXPECT_EQ(file.readAt(29'990, 20), std::string(10, 'a') + std::string(10, 'b'));
    EXPECT_EQ(file.readAt(69'990, 20), std::string(10, 'b'));
    EXPECT_EQ(file.readAt(80'000, 20), "");
    ASSERT_TRUE(files.addName(file, path, path + ".other")) << "by its other name";
    ASSERT_TRUE(files.writeCopy(file, path + ".copy"));
    EXPECT_EQ(contentOf(path + ".kept"), old_content + new_content);
    EXPECT_EQ(contentOf(path + ".copy"), old_content + new_content);
    EXPECT_EQ(contentOf(path + ".other"), old_content + new_content);
    EXPECT_EQ(contentOf(path), "swapped");

    // Compares identity, not content: the copy holds the same bytes and still is another file.
    const auto is_itself = [&](const std::string& at) {
        const engine::Opened there = files.open(at);
        return there.state == eFileState::File && there.file->isSameFileAs(file);
    };
    EXPECT_TRUE(is_itself(path + ".kept"));
    EXPECT_TRUE(is_itself(path + ".other"));
    EXPECT_FALSE(is_itself(path + ".copy"));
    EXPECT_FALSE(is_itself(path)) << "what took its path";
}

// The bound is of the opened file: a sparse file of 8 GiB is refused, not read.
TEST_F(DiskFiles, AReadTakesAtMostItsBoundAndSaysWhatStandsThere) {
    ASSERT_TRUE(files.write(path, old_content));
    // Extends the 30,000 bytes with a hole, so the file claims 8 GiB without taking up that room.
    ASSERT_EQ(truncate(path.c_str(), std::int64_t{8} << 30), 0);
    const engine::FileContent large = files.read(path, 1 << 20);
    EXPECT_EQ(large.state, eFileState::TooLarge);
    EXPECT_EQ(large.size, std::uintmax_t{8} << 30);

    const std::string fifo = files.writableFolder() + "fifo";
    // A plain open for reading waits until someone writes to the pipe, and nobody does here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(files.open(fifo).state, eFileState::NotAFile) << "opening it does not wait";
    EXPECT_EQ(files.open(files.writableFolder() + "none").state, eFileState::Missing);
}

// What a read learns comes from its one opening, and it never asks for more than its bound, so a
// file swapped in meanwhile, however large, is never read.
TEST(FilesRead, TakesAllFromItsOneOpeningAndAsksNoMoreThanItsBound) {
    SwappedFiles swapped;
    const engine::FileContent small = swapped.read("/progress", 1000);
    EXPECT_EQ(small.state, eFileState::File);
    EXPECT_EQ(small.content, "small");
    EXPECT_EQ(swapped.openings, 1);
    EXPECT_LE(swapped.asked, 1000U);

    // Restarts the count for the second read, which gets the huge file, since one opening has
    // already been made.
    swapped.asked = 0;
    const engine::FileContent large = swapped.read("/progress", 1000);
    EXPECT_EQ(large.state, eFileState::TooLarge);
    EXPECT_EQ(large.size, SwappedFiles::kHuge);
    EXPECT_LE(swapped.asked, 1000U);
}

TEST(ReadPieces, GivesAWholeFileInItsPiecesAndFailsAtAReadThatFailsOrComesShort) {
    constexpr std::size_t kPiece = engine::kFilePiece;
    // Two and a half pieces, so that the last one is partly filled. The bytes run 0, 2, 4, 7, 9
    // and so on, which lets misplaced ones show.
    std::string content(kPiece * 5 / 2, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 / 3);
    // Sizes above the content's length are claims that the bytes do not meet. A failure from
    // kPiece + 1 lets the first piece through and stops the second. Refused pieces count from 0,
    // and -1 refuses none.
    const struct {
        const char* file;
        std::uintmax_t size;
        std::uintmax_t fails_from;
        int refused_piece;
        bool is_read;
    } cases[] = {
        {"a whole file", content.size(), UINTMAX_MAX, -1, true},
        {"an empty file", 0, UINTMAX_MAX, -1, true},
        {"a file of exactly one piece", kPiece, UINTMAX_MAX, -1, true},
        {"a file whose second piece cannot be read", content.size(), kPiece + 1, -1, false},
        {"a file cut short within its last piece", content.size() + 1, UINTMAX_MAX, -1, false},
        {"a file cut short at the end of a piece", kPiece * 3, UINTMAX_MAX, -1, false},
        {"a file whose second piece is refused", content.size(), UINTMAX_MAX, 1, false},
    };
    for (const auto& [what, size, fails_from, refused_piece, is_read] : cases) {
        SCOPED_TRACE(what);
        std::uintmax_t asked = 0;
        const std::string held = content.substr(0, std::min<std::uintmax_t>(size, content.size()));
        CountedFile file(held, size, asked);
        file.fails_from = fails_from;
        std::string taken;
        int pieces = 0;
        const bool read = engine::readPieces(file, [&](std::string_view piece) {
            EXPECT_LE(piece.size(), kPiece);
            if (pieces++ == refused_piece) return false;
            taken += piece;
            return true;
        });
        EXPECT_EQ(read, is_read);
        if (is_read) {
            EXPECT_EQ(taken, held);
        } else if (refused_piece >= 0) {
            // Refusing piece 1 must leave the count at 2; a third call would make it 3.
            EXPECT_EQ(pieces, refused_piece + 1) << "nothing is read after it";
        }
    }
}

TEST_F(DiskFiles, AFileReachedThroughALinkOutOfItsFolderIsNotThere) {
    const std::string outside = folder.path() + "outside/";
    ASSERT_TRUE(files.write(outside + "w.xml", old_content));
    ASSERT_TRUE(files.write(path, new_content));
    const std::string in = files.writableFolder();
    symlink(outside.c_str(), (in + "world_1").c_str());
    symlink((outside + "w.xml").c_str(), (in + "a.xml").c_str());
    // Relative to the folder that holds the link, so it leads out by way of the parent folder.
    symlink("../outside/w.xml", (in + "up.xml").c_str());
    symlink("progress", (in + "b.xml").c_str());
    symlink("nowhere", (in + "c.xml").c_str());
    fs::create_directory(in + "folder");
    // In turn, a file below a linked folder, an absolute link, a relative one, a link to nothing
    // and a real folder. Opening and exists must agree on each.
    for (const char* name : {"world_1/w.xml", "a.xml", "up.xml", "c.xml", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.open(in + name).state, eFileState::NotAFile);
        EXPECT_FALSE(files.exists(in + name));
    }
    EXPECT_EQ(contentOf(in + "b.xml"), new_content) << "a link within the folder is followed";
    EXPECT_EQ(files.open(in + "b.xml", eLinks::None).state, eFileState::NotAFile)
        << "unless no link may be";
    EXPECT_EQ(contentOf(outside + "w.xml"), old_content) << "outside both folders, anything goes";
}

// Run as a user whom the file does not let in, even where the tests run with every right.
TEST_F(DiskFiles, AFileThatMayNotBeOpenedIsUnreadableNotMissing) {
    ASSERT_TRUE(files.write(path, old_content));
    // The folders are opened to everyone, so that the refusal can come only from the file's own
    // permissions.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(files.writableFolder(), fs::perms::all);
    fs::permissions(path, fs::perms::none);
    const auto open_as_another_user = [&] {
        // Root is not bound by permission bits, so the child gives up its rights. The group goes
        // first, because after setuid it could no longer be changed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        _exit(files.open(path).state == eFileState::Unreadable ? 0 : 1);
    };
    EXPECT_EXIT(open_as_another_user(), testing::ExitedWithCode(0), "");
}

}  // namespace
