/*
 * Plays the game on broken or unusual progress and level files, and fails when an exception gets
 * out. Two of the tests give whole files as text. The other two take the shipped progress file and
 * replace pieces of it, so that the rest stays as the game expects and the changed value is what
 * gets tried.
 */
#include "support/bad_files.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/game_host.h"

// What `make fuzz` finds is cut down and added to these tables.

namespace {

TEST(BadFiles, AProgressFileMayHoldAnything) {
    // The first entry breaks off inside a value; the others are well-formed, but lack fields or
    // hold values that do not fit.
    for (const char* content : {
             "<main><PlayerBonus Gold='9",
             "<main><PlayerBonus Life='1' Level='7'/><Worlds/><Setting/><Progress/></main>",
             "<main><PlayerBonus Level='41' World='2' PlayMusic='no'/><Worlds/><Setting Lang='5'/>"
             "<Progress><world_1><level_2 star_count='99' status='7' levelpath='levels/x'/>"
             "<level_1 Sunduk_open='-1'/></world_1></Progress></main>",
         }) {
        EXPECT_NO_THROW(playWithProgressFile(content)) << content;
    }
}

// The shipped progress with some of its values changed.
TEST(BadFiles, AProgressFileNeverLeavesThePlayerOnAMapOfLockedLevels) {
    const std::string shipped = GameHost().files.asset("xml/datag4.xml").value();
    const auto with = [&](std::initializer_list<std::pair<std::string, std::string>> values) {
        std::string content = shipped;
        for (const auto& [name, value] : values) {
            // The space in front makes the name match as a whole: without it, World="0" would also
            // be found inside OpenWorld="0".
            const std::string from = ' ' + name + "=\"0\"";
            // The first match is changed, so Level with "3" turns Level="0" into Level="3". A name
            // that does not stand in the file with the value 0 makes the replacement throw, so a
            // row cannot quietly test the unchanged file.
            content.replace(content.find(from), from.size(), ' ' + name + "=\"" + value + '"');
        }
        return content;
    };
    for (const std::string& content : {
             with({{"World", "1"}, {"Level", "3"}}),
             with({{"World", "2"}, {"OpenWorld", "2"}, {"Level", "3"}}),
             with({{"World", "0x2"}, {"OpenWorld", "0x2"}, {"Level", "1e30"}}),
             // The newest open level's path names nothing that can be played.
             std::regex_replace(with({{"Level", "2"}}), std::regex("levels/world_1/w_1_3.xml"),
                                "levels/world_1"),
             std::regex_replace(with({{"Level", "2"}}), std::regex("levels/world_1/w_1_3.xml"),
                                "levels/datag4.xml"),
             // Or it lacks its fields.
             std::regex_replace(with({{"Level", "2"}}),
                                std::regex(" (Life|Gold|star_count)=\"[^\"]*\""), ""),
         }) {
        // The start of the file is enough to tell which row failed.
        EXPECT_NO_THROW(playWithProgressFile(content)) << content.substr(0, 600);
    }
}

// The shipped progress with markup and values that the game never writes.
TEST(BadFiles, AProgressFileMayHoldWhatTheGameNeverWrites) {
    const std::string shipped = GameHost().files.asset("xml/datag4.xml").value();
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string content = shipped;
        // The text must match the shipped file to the letter, or this throws. The result is
        // returned by value, so it outlives the local string.
        return content.replace(content.find(from), from.size(), to);
    };
    for (const std::string& content : {
             with("<main>", "<!DOCTYPE main [<!ENTITY gold \"7\">]><main>"),
             with("<main>", "<main><!-- a -- b -->"),
             with("<main>", "<main><?game note?><![CDATA[ ]]> <!-- note -->"),
             with("<main>", "<main>text"),
             with("Gold=\"30\"", "Gold=\"70\""),
             with("Gold=\"30\"", "Gold=\"70\" Gold=\"71\""),
             with("Gold=\"30\"", "Gold=\"70\" Notes=\"\""),
             with("need_open_world_1=\"65\"", "need_open_world_1=\"1\""),
             with("UniqueId=\"\"", "UniqueId=\"" + std::string(256, 'u') + '"'),
             with("UniqueId=\"\"", "UniqueId=\"" + std::string(257, 'u') + '"'),
             with("OpenWorld=\"0\" Level=\"0\"", "OpenWorld=\"2\" Level=\"41\""),
             // A second record of a name, which is not the game's.
             with("</world_2>",
                  "<level_3 levelpath=\"levels/world_1/w_1_3.xml\" status=\"1\"/></world_2>"),
         }) {
        EXPECT_NO_THROW(playWithProgressFile(content)) << content.substr(0, 600);
    }
}

TEST(BadFiles, ALevelFileMayHoldAnything) {
    // The rows are a tag that breaks off, a board with nothing on it, and a board with positions
    // that are not finite numbers and the lowest 32-bit integer as an option.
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
