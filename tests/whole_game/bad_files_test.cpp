#include "support/bad_files.h"

#include <gtest/gtest.h>

// What `make fuzz` finds is cut down and added to these tables.

namespace {

TEST(BadFiles, AProgressFileMayHoldAnything) {
    for (const char* content : {
             "<main><PlayerBonus Gold='9",
             "<main><PlayerBonus Life='1' Level='7'/><Worlds/><Setting/><Progress/></main>",
         }) {
        EXPECT_NO_THROW(playWithProgressFile(content)) << content;
    }
}

TEST(BadFiles, ALevelFileMayHoldAnything) {
    for (const char* content : {
             "<Board><Star",
             "<Board/>",
             "<Board><StartFishki><Item Pos='nan inf'/><Item Pos='0 0'/><Item Pos='1 0' "
             "Player='1'/>"
             "</StartFishki><Middly><Item Pos='1 0' Type='4' Opt='-2147483648'/></Middly></Board>",
         }) {
        EXPECT_NO_THROW(playWithLevelFile(content)) << content;
    }
}

}  // namespace
