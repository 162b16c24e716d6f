/*
 * Pins down the behaviour of FakeFiles that other tests can lean on: when two names are one file,
 * what an opened file still holds after its name is given to another, where reads fail, and who
 * wins when a name is taken at the last moment. The tests prepare and inspect files by bare name
 * with setSaved, saved, plantLink and failReadsFrom, while open, read, write, addName, writeCopy
 * and moveAside take full paths under writableFolder(). The hooks after_open and before_create let
 * a test change the files in the middle of such a call.
 */
#include <gtest/gtest.h>

#include "support/fakes.h"

namespace {

using engine::eFileState;

struct FakeFilesTest : testing::Test {
    /// Whether what stands at `name` is the very file `file`.
    bool isItself(const std::string& name, const engine::OpenFile& file) const {
        // The folder is joined to the name as it is, so `name` is given bare, without a slash in
        // front.
        const engine::Opened there = files.open(files.writableFolder() + name);
        // The state is checked first, so `file` is not touched when nothing was opened. A missing
        // file therefore gives false too.
        return there.state == eFileState::File && there.file->isSameFileAs(file);
    }

    FakeFiles files;
};

TEST_F(FakeFilesTest, ASecondNameIsTheSameFileAndACopyOrALikeFileIsNot) {
    files.setSaved("progress", "held");
    // The same content as "progress", so comparing contents instead of files would fail the test.
    files.setSaved("like", "held");
    const std::string path = files.writableFolder() + "progress";
    const engine::Opened opened = files.open(path);
    ASSERT_EQ(opened.state, eFileState::File);
    ASSERT_TRUE(files.addName(*opened.file, path, path + ".kept"));
    ASSERT_TRUE(files.writeCopy(*opened.file, path + ".copy"));
    files.plantLink("link", "progress");

    EXPECT_TRUE(isItself("progress.kept", *opened.file));
    EXPECT_TRUE(isItself("link", *opened.file)) << "a link opens the file it leads to";
    EXPECT_FALSE(isItself("progress.copy", *opened.file));
    EXPECT_FALSE(isItself("like", *opened.file));
    // A missing file would also have passed the check of identity above, so this shows that the
    // copy was really made.
    EXPECT_EQ(files.saved("progress.copy"), "held");
    const std::string shipped = files.assetFolder() + "hd/xml/datag4.xml";
    const engine::Opened on_another_disk = files.open(shipped);
    ASSERT_EQ(on_another_disk.state, eFileState::File);
    // A second name cannot cross from the asset folder to the writable one, though the file itself
    // opens well.
    EXPECT_FALSE(files.addName(*on_another_disk.file, shipped, path + ".shipped"));

    ASSERT_TRUE(files.write(path, "new"));
    EXPECT_FALSE(isItself("progress", *opened.file)) << "a write puts another file in its place";
    EXPECT_TRUE(isItself("progress.kept", *opened.file));
    // The write did not change the old file in place: its other name still leads to it, with the
    // old content.
    EXPECT_EQ(files.saved("progress.kept"), "held");
}

// What an opening found stays, whatever the test puts at its path once it is opened.
TEST_F(FakeFilesTest, AFileSwappedAfterItsOpeningKeepsWhatItHeld) {
    files.setSaved("progress", "held");
    std::vector<std::string> opened_at;
    files.after_open = [&](const std::string& path) {
        opened_at.push_back(path);
        // Only the first opening swaps, as the content is no longer "held" at the second. Neither
        // saved nor setSaved adds to `opened_at`, so the hook does not set itself off.
        if (files.saved("progress") == "held") files.setSaved("progress", "swapped");
    };
    const engine::FileContent first = files.read(files.writableFolder() + "progress", 100);
    EXPECT_EQ(first.content, "held");
    EXPECT_EQ(files.read(files.writableFolder() + "progress", 100).content, "swapped");
    // A missing file counts as an opening too, while the asset on the next line does not.
    files.open(files.writableFolder() + "none");
    files.asset("xml/datag4.xml");
    EXPECT_EQ(opened_at, (std::vector<std::string>{files.writableFolder() + "progress",
                                                   files.writableFolder() + "progress",
                                                   files.writableFolder() + "none"}))
        << "every opening of the writable folder, and of nothing else";
}

// As a damaged disk gives what lies before the damage, and no read that reaches it.
TEST_F(FakeFilesTest, AReadThatReachesTheFailingOffsetGivesNone) {
    files.setSaved("progress", "0123456789");
    const std::string path = files.writableFolder() + "progress";
    const engine::Opened before = files.open(path);
    ASSERT_TRUE(files.addName(*before.file, path, path + ".kept"));
    // Set between the two openings, so the loop shows that the failure reaches a file that was
    // already open as well as one opened later.
    files.failReadsFrom("progress", 4);
    const engine::Opened after = files.open(path);
    for (const engine::Opened* opened : {&before, &after}) {
        EXPECT_EQ(opened->file->readAt(0, 4), "0123");
        EXPECT_EQ(opened->file->readAt(2, 2), "23");
        // Bytes 3 and 4 are asked for and 4 fails, so the whole read fails; it is not cut down to
        // byte 3.
        EXPECT_EQ(opened->file->readAt(3, 2), std::nullopt);
        // A read of no bytes fails as well when it starts at the failing offset.
        EXPECT_EQ(opened->file->readAt(4, 0), std::nullopt);
        EXPECT_EQ(opened->file->readAt(0, 100), std::nullopt);
    }
    EXPECT_EQ(files.saved("progress.kept"), "0123456789") << "opened at another name";
    // The copy needs all ten bytes, and its failure leaves nothing at the new name.
    EXPECT_FALSE(files.writeCopy(*after.file, path + ".copy"));
    EXPECT_EQ(files.open(path + ".copy").state, eFileState::Missing);

    files.failReadsFrom("progress", 10);
    // The request is cut to the file's ten bytes before it is held against the offset: bytes 0 to
    // 9 end just short of 10. With the offset at 4 the same call gave none.
    EXPECT_EQ(after.file->readAt(0, 100), "0123456789");
    EXPECT_EQ(after.file->readAt(10, 1), std::nullopt) << "not even the end is read";
}

// What appears at a new name just before it is made is replaced by a write, and by nothing else.
TEST_F(FakeFilesTest, WhatAppearsAtANewNameIsReplacedOnlyByAWrite) {
    files.setSaved("progress", "held");
    files.setSaved("thing", "moved");
    const std::string in = files.writableFolder();
    const engine::Opened opened = files.open(in + "progress");
    files.before_create = [&](const std::string& to) {
        // The hook gets a full path and setSaved takes a bare name, so the folder is cut off.
        files.setSaved(to.substr(in.size()), "planted");
    };
    EXPECT_FALSE(files.addName(*opened.file, in + "progress", in + "named"));
    EXPECT_FALSE(files.writeCopy(*opened.file, in + "copied"));
    EXPECT_FALSE(files.moveAside(in + "thing", in + "moved"));
    for (const char* name : {"named", "copied", "moved"}) {
        EXPECT_EQ(files.saved(name), "planted") << name;
    }
    // A refused move leaves the source where it was, with its content.
    EXPECT_EQ(files.saved("thing"), "moved");
    EXPECT_TRUE(files.write(in + "written", "written"));
    EXPECT_EQ(files.saved("written"), "written");
}

}  // namespace
