/*
 * Wins levels while the folder cannot be written, and checks that play goes on, that a warning
 * names the file, and that older progress stays as it was until saving works again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/level.h"
#include "framework/profile.h"
#include "support/board_play.h"
#include "support/navigator.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class UnwritableFolder : public testing::Test, public GameHost {
protected:
    void winAndGoOn(int level) {
        layLevel(*this, wonLevel(), level);
        findWayToLevel(*this);
        ASSERT_EQ(cLevel::getInstance()->m_current_cell.global, level);
        playToEnd(*this, cPicture::kLongestStep);
        tap("NextButton");
        // This waits for the profile in memory, not the saved file, so it also works when nothing
        // can be saved.
        ASSERT_TRUE(runUntil([&] { return cProfile::getInstance()->Level == level + 1; }));
    }
};

TEST_F(UnwritableFolder, LetsANewPlayerPlayOn) {
    files.writable = false;
    start();
    winAndGoOn(0);
    winAndGoOn(1);
    EXPECT_THAT(warnings, Contains(HasSubstr("datag4.xml")));
    EXPECT_EQ(files.saved("datag4.xml"), std::nullopt);
}

TEST_F(UnwritableFolder, KeepsTheOldProgressAndCatchesUpOnceThereIsRoom) {
    setCampaignAt(3);
    const auto old_progress = files.saved("datag4.xml");
    files.writable = false;
    start();
    winAndGoOn(3);
    EXPECT_EQ(files.saved("datag4.xml"), old_progress);

    files.writable = true;
    winAndGoOn(4);
    // Level 3 was won while saving failed, so a saved 5 shows that this win was kept too.
    EXPECT_EQ(savedProgress("Level"), 5);
    EXPECT_EQ(savedRecord(4, "status"), 1);
}

}  // namespace
