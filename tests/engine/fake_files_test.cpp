#include <gtest/gtest.h>

#include "support/fakes.h"

namespace {

using engine::eFileState;

struct FakeFilesTest : testing::Test {
    /// Whether what stands at `name` is the very file `file`.
    bool isItself(const std::string& name, const engine::OpenFile& file) const {
        const engine::Opened there = files.open(files.writableFolder() + name);
        return there.state == eFileState::File && there.file->isSameFileAs(file);
    }

    FakeFiles files;
};

TEST_F(FakeFilesTest, ASecondNameIsTheSameFileAndACopyOrALikeFileIsNot) {
    files.setSaved("progress", "held");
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
    EXPECT_EQ(files.saved("progress.copy"), "held");

    ASSERT_TRUE(files.write(path, "new"));
    EXPECT_FALSE(isItself("progress", *opened.file)) << "a write puts another file in its place";
    EXPECT_TRUE(isItself("progress.kept", *opened.file));
    EXPECT_EQ(files.saved("progress.kept"), "held");
}

}  // namespace
