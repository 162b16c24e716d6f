/*
 * Feeds level files, good and damaged, to the board and checks what is placed, what is skipped and
 * which warning results. Most tests write a small file of lists over the first level, enter it and
 * read the board back as a drawing. A damaged record is named Odd, so that the warning can be
 * matched to it, and the warnings are taken out after each load, both for the next case and for
 * the fixture's final check. The last test works one step earlier, on the choice between a saved
 * copy of a level and the shipped file.
 */
#include <array>
#include <map>
#include <pugixml.hpp>
#include <tuple>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "engine/log.h"
#include "framework/xml.h"
#include "support/edited_xml.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelFile : public BoardTest {
protected:
    // Writes raw XML lists instead of a drawing, for records that a drawing cannot express. The
    // fixture's corner is not updated here, so tests that use this call `drawBoard` with a corner
    // of their own and not `board()`.
    void load(const std::string& lists) {
        game.files.setAsset(levelPath(0), "<Board>" + lists + "</Board>");
        enterLevel(game, 0, kLongFrame);
    }
};

TEST_F(LevelFile, PutsEveryKindOfObjectOnItsCell) {
    // The drawing has to come back unchanged from the loaded board, which covers both the records
    // that are written and the places they are put on. Rows run from the top down, so the void of
    // the middle row is at (6, 1).
    const std::string drawing = "0 1 2 3 4 5 6 7 * / < > ^ v F # _ g bK / w b . . . . . . .";
    setBoard(drawing);
    EXPECT_EQ(board(), drawing);
    EXPECT_FALSE(cell({6, 1}).floor_picture->isVisible());
    expectConsistent();
}

TEST_F(LevelFile, NeedsNeitherFloorsNorTargets) {
    load("");
    // (8, 6) is the far corner of the grid, so a floor there shows that cells without a record get
    // the default one. The default target is a share of 50.
    EXPECT_TRUE(shows(cell({8, 6}).floor_picture, "MeadowLight"));
    ASSERT_EQ(match().winTypes().size(), 1U);
    EXPECT_EQ(match().winTypes()[0].type, eWinShare);
    EXPECT_EQ(match().winTypes()[0].opt, 50);
}

// Each case puts one odd record into one list. It must leave the cell at (0, 0) empty and give
// exactly one warning, which names both the file and the record. The numbers include values just
// past a range, negative ones and ones too large for a grid place.
TEST_F(LevelFile, ABadRecordIsSkippedWithAWarning) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"StartFishki", "Pos='9 0'"},  {"StartFishki", "Pos='0 -1'"},
        {"StartFishki", "Player='2'"}, {"Star", "Pos='1e30 0'"},
        {"FrozenStatue", "Pos='0 7'"}, {"Background", "Type='99'"},
        {"BlackHole", "Type='-2'"},    {"BlackHole", "Type='2147483647'"},
        {"Middly", "Type='6'"},        {"Middly", "Type='-1'"},
        {"Bonus", "Type='8'"},         {"GameWin", "WinType='7'"},
        {"HelpHand", "Type='999'"},    {"HelpHand", "Type='-2'"},
    };
    for (const auto& [list, attributes] : cases) {
        SCOPED_TRACE(list + ' ' + attributes);
        load('<' + list + "><Odd " + attributes + "/></" + list + '>');
        EXPECT_EQ(drawBoard({0, 0}), ".");
        EXPECT_TRUE(match().middleObjects().empty() && match().helpTargets().empty());
        EXPECT_THAT(std::exchange(game.warnings, {}),
                    ElementsAre(AllOf(HasSubstr("w_1_1.xml"), HasSubstr("Odd"))));
    }
}

// Truncated, or read as 0 where it is no number, each of these would name a cell.
TEST_F(LevelFile, ARecordThatNamesNoCellIsSkippedWhateverItsList) {
    const std::map<std::string, std::string> records{
        {"Background", "<A Pos='3 3' Type='1'/>"},
        {"StartFishki", "<A Pos='1 1'/><A Pos='2 1' Player='1'/>"},
        {"BlackHole", "<A Pos='4 4'/>"},
        {"FrozenStatue", "<A Pos='5 5'/>"},
        {"Middly", "<A Pos='6 6' Type='1'/>"},
        {"Star", "<A Pos='7 0'/>"},
        {"GreenLine", "<A Pos='8 0'/>"},
        {"BlackKing", "<A Pos='8 1'/>"},
        {"Bonus", "<A Pos='8 2'/>"},
        {"HelpHand", ""},
    };
    // What a record of each list would put on a cell, were it placed.
    const std::map<std::string, std::string> odd_attributes{
        {"Background", "Type='1'"}, {"Middly", "Type='1'"}, {"StartFishki", "Player='1'"}};
    // Builds a whole level from the good records and puts the odd one first in its own list, so
    // that the good records after it must still be read. An empty list name matches nothing and
    // gives the undamaged level.
    const auto level = [&](const std::string& odd_list, const std::string& odd_record) {
        std::string lists;
        for (const auto& [list, good] : records) {
            const std::string odd = list == odd_list ? odd_record : "";
            lists += engine::concat('<', list, '>', odd, good, "</", list, '>');
        }
        return lists;
    };
    // Gathers what a misplaced record could change. Floors do not appear in a drawing, so their
    // texture and picture rectangle are compared cell by cell; the counts catch records that share
    // a cell or are not drawn, such as those of the helping hand.
    const auto everything = [] {
        std::vector<std::pair<const engine::Texture*, Rect>> floors;
        for (const sBoardCell& place : match().cells()) {
            floors.emplace_back(place.floor_picture->sprite().texture().get(),
                                place.floor_picture->lookRect());
        }
        const std::array counts{match().pieceCount(ePlayerWhite),
                                match().pieceCount(ePlayerBlack),
                                static_cast<int>(match().middleObjects().size()),
                                static_cast<int>(match().statues().size()),
                                static_cast<int>(match().greenLines().size()),
                                static_cast<int>(match().kings().size()),
                                static_cast<int>(match().helpTargets().size())};
        return std::tuple{drawBoard({kBoardWidth - 1, kBoardHeight - 1}), floors, counts};
    };
    load(level("", ""));
    const auto expected = everything();
    // Pins the undamaged level first. Without this, a loader that placed nothing would match its
    // own empty result in every case below.
    ASSERT_EQ(std::get<0>(expected),
              ". . . . . . > . . / . . . . . F . . . / . . . . # . . . . / "
              ". . . . . . . . . / . . . . . . . . 0 / . w b . . . . . K / "
              ". . . . . . . * g");

    // Nine places for each of ten lists. Read carelessly, "3.5 2" would become (3, 2) and "q q"
    // would become (0, 0); "9 0" and "0 7" are one step past the 9 by 7 grid.
    for (const char* place : {"nan nan", "q q", "3.5 2", "9 0", "0 7", "-1 0", "1e9 1", "3", ""}) {
        for (const auto& [list, good] : records) {
            SCOPED_TRACE(engine::concat(list, " at \"", place, '"'));
            const auto found = odd_attributes.find(list);
            // The extra attribute makes a wrongly placed record differ from the default, for
            // instance as a black piece or another floor.
            const std::string extra = found == odd_attributes.end() ? "" : ' ' + found->second;
            load(level(list, engine::concat("<Odd Pos='", place, "'", extra, "/>")));
            EXPECT_EQ(everything(), expected);
            EXPECT_THAT(
                std::exchange(game.warnings, {}),
                ElementsAre(AllOf(HasSubstr("w_1_1.xml"), HasSubstr("Odd"), HasSubstr("Pos"))));
        }
    }
}

// The cell must keep its white piece against a second piece, a hole, a statue and a fan. A piece
// on a blocked cell would also break the check of the board at rest.
TEST_F(LevelFile, APieceSharesItsCellWithNothingThatBlocksIt) {
    const std::string piece = "<StartFishki><A Pos='0 0'/></StartFishki>";
    for (const std::string& lists : {
             std::string{"<StartFishki><A Pos='0 0'/><Odd Pos='0 0'/></StartFishki>"},
             piece + "<BlackHole><Odd Pos='0 0'/></BlackHole>",
             piece + "<FrozenStatue><Odd Pos='0 0'/></FrozenStatue>",
             piece + "<Middly><Odd Pos='0 0'/></Middly>",
         }) {
        SCOPED_TRACE(lists);
        load(lists);
        EXPECT_EQ(drawBoard({0, 0}), "w");
        expectConsistent();
        EXPECT_THAT(std::exchange(game.warnings, {}),
                    ElementsAre(AllOf(HasSubstr("w_1_1.xml"), HasSubstr("Odd"))));
    }
}

// Holes, voids, statues and fans exclude one another, and the record named A keeps the cell in
// each pairing. The drawing shows which one stayed.
TEST_F(LevelFile, ABlockerOnABlockedCellIsSkipped) {
    const auto list = [](const char* name, const std::string& records) {
        return engine::concat('<', name, '>', records, "</", name, '>');
    };
    const std::string hole = "<A Pos='0 0'/>";
    const std::string void_cell = "<A Pos='0 0' Type='-1'/>";
    const std::string odd_statue = list("FrozenStatue", "<Odd Pos='0 0'/>");
    const std::string odd_fan = list("Middly", "<Odd Pos='0 0' Type='1'/>");
    struct Case {
        std::string lists;
        const char* after;
        // Counted as well because a record could be kept in its list although its cell was
        // refused. With a hole before an odd statue the count must be 0, with a statue before an
        // odd fan it must be 1.
        std::size_t statues_and_fans;
    };
    for (const auto& [lists, after, statues_and_fans] : {
             Case{list("BlackHole", hole + "<Odd Pos='0 0' Type='-1'/>"), "#", 0},
             Case{list("BlackHole", void_cell + "<Odd Pos='0 0'/>"), "_", 0},
             Case{list("BlackHole", hole) + odd_statue, "#", 0},
             Case{list("BlackHole", void_cell) + odd_statue, "_", 0},
             Case{list("FrozenStatue", "<A Pos='0 0'/><Odd Pos='0 0'/>"), "F", 1},
             Case{list("BlackHole", void_cell) + odd_fan, "_", 0},
             Case{list("BlackHole", hole) + odd_fan, "#", 0},
             Case{list("FrozenStatue", "<A Pos='0 0'/>") + odd_fan, "F", 1},
             Case{list("Middly", "<A Pos='0 0'/><Odd Pos='0 0' Type='1'/>"), "<", 1},
         }) {
        SCOPED_TRACE(lists);
        load(lists);
        EXPECT_EQ(drawBoard({0, 0}), after);
        EXPECT_EQ(match().statues().size() + match().middleObjects().size(), statues_and_fans);
        EXPECT_THAT(std::exchange(game.warnings, {}),
                    ElementsAre(AllOf(HasSubstr("w_1_1.xml"), HasSubstr("Odd"))));
    }
    // A sliding line blocks nothing, and may name its row from a void.
    load(list("BlackHole", void_cell) + list("Middly", "<A Pos='0 0' Type='4'/>"));
    // No warning is taken out after this load, so the fixture's final check also demands that the
    // line was accepted silently.
    EXPECT_EQ(match().middleObjects().size(), 1U);
}

TEST_F(LevelFile, EveryShippedLevelCountsThePiecesOnItsGrid) {
    // Any warning from a shipped level fails the test too, since none is cleared.
    for (int level = 0; level < kLevelCount; ++level) {
        SCOPED_TRACE(levelPath(level));
        enterLevel(game, level, kLongFrame);
        expectConsistent();
    }
}

TEST_F(LevelFile, TheBoardFileIsReadInOneStageThatTheLogNames) {
    setBoard("w b .");
    const auto start =
        std::ranges::find(game.debug_lines, "Board  start -----------------------------------");
    // Guards the access to the second line: the search may find nothing, or find the heading as
    // the last line.
    ASSERT_GE(std::distance(start, game.debug_lines.end()), 2);
    EXPECT_EQ(start[1], "-100");
}

TEST_F(LevelFile, TargetsBeyondFourAreIgnored) {
    // Five targets are written, four are kept, and the surplus gives a single warning.
    setLevel({"w b .", std::vector<sWinTypeList>(5)});
    EXPECT_EQ(match().winTypes().size(), 4U);
    EXPECT_EQ(std::exchange(game.warnings, {}).size(), 1U);
}

TEST_F(LevelFile, IsUnusableWithoutABoard) {
    // A level is entered first only so that there is a board to call. The first file parses but
    // has no Board element, the second does not exist, and both must be refused.
    setLevel(wonLevel());
    game.files.setAsset("levels/other.xml", "<main/>");
    EXPECT_FALSE(match().loadStartFromXML("levels/other.xml"));
    EXPECT_FALSE(match().loadStartFromXML("levels/missing.xml"));
    game.warnings.clear();
}

TEST_F(LevelFile, LoadsEvenWhenTheBoardsLooksAreMissing) {
    // The emptied file has to be in place before the level is entered. Pieces must still be
    // counted and a second of play must pass without the pictures' templates.
    game.files.setAsset("xml/board.xml", "<Board/>");
    setBoard("w b . 0 # > F");
    game.run(1, kLongFrame);
    EXPECT_EQ(match().pieceCount(ePlayerBlack), 1);
    EXPECT_FALSE(std::exchange(game.warnings, {}).empty());
}

// A copy of a level is meant to differ from the shipped one, but only one whose board can be
// played is read in its place.
TEST_F(LevelFile, ACopyWhoseBoardCannotBePlayedGivesWayToTheShippedLevel) {
    constexpr const char* kPath = "levels/world_1/w_1_6.xml";
    const std::string shipped = game.files.asset(kPath).value();
    const auto edited = [&](const auto& change) { return editedXml(shipped, change); };
    const auto removeWhere = [](pugi::xml_node list, const char* attribute, const char* value) {
        for (pugi::xml_node item = list.first_child(); item;) {
            // The next sibling is fetched before the removal, because a removed node can no longer
            // lead to it.
            const pugi::xml_node next = item.next_sibling();
            if (std::string_view(item.attribute(attribute).value()) == value)
                list.remove_child(item);
            item = next;
        }
    };
    // Each case pairs a copy with the gap that its warning must name. A null gap marks the copy
    // that is good enough to be read.
    const std::pair<std::string, const char*> cases[] = {
        {"<Board><Background/></Board>", "lacks /Board/Background with a floor on cell 0 0"},
        {edited(
             [&](pugi::xml_node board) { removeWhere(board.child("Background"), "Pos", "4 2"); }),
         "lacks /Board/Background with a floor on cell 4 2"},
        {edited(
             [&](pugi::xml_node board) { removeWhere(board.child("StartFishki"), "Player", "0"); }),
         "lacks /Board/StartFishki with a white piece (Player 0)"},
        {edited(
             [&](pugi::xml_node board) { removeWhere(board.child("StartFishki"), "Player", "1"); }),
         "lacks /Board/StartFishki with a black piece (Player 1)"},
        // Each white one comes after a black one on its cell, which the board keeps.
        {edited([](pugi::xml_node board) {
             pugi::xml_node pieces = board.child("StartFishki");
             // The white pieces are collected first, since moving a node to the end of the list
             // while walking it would lose the place in the walk.
             std::vector<pugi::xml_node> whites;
             for (pugi::xml_node item : pieces.children()) {
                 if (item.attribute("Player").as_int() == ePlayerWhite) whites.push_back(item);
             }
             for (pugi::xml_node item : whites) {
                 // The file still lists white pieces, but all on an occupied cell, so none would
                 // reach the board. Looking for a Player 0 record alone would let this copy
                 // through.
                 item.attribute("Pos").set_value("2 4");
                 pieces.append_move(item);
             }
         }),
         "lacks /Board/StartFishki with a white piece (Player 0)"},
        {edited([](pugi::xml_node board) {
             // The count of win types is one past the last valid value.
             board.child("GameWin").child("Item").attribute("WinType").set_value(kWinTypeCount);
         }),
         "lacks a WinType that the board knows at /Board/GameWin/Item"},
        {edited([](pugi::xml_node board) {
             // The list remains but is empty, which is refused, whereas a copy without the list,
             // as in the last case, is accepted.
             board.child("GameWin").remove_child(board.child("GameWin").child("Item"));
         }),
         "lacks /Board/GameWin with a target"},
        {edited([](pugi::xml_node board) {
             // Column 9 is one past the grid. The path in the message counts from 1, so the second
             // star is Item[2].
             board.child("Star").child("Item").next_sibling().attribute("Pos").set_value("9 3");
         }),
         "lacks a Pos on the grid at /Board/Star/Item[2]"},
        // Without targets the level has the default one.
        {edited([](pugi::xml_node board) {
             board.remove_child("GameWin");
             // Changing one piece keeps the copy playable.
             board.child("StartFishki").last_child().attribute("Player").set_value(1);
         }),
         nullptr},
    };
    for (const auto& [copy, gap] : cases) {
        SCOPED_TRACE(gap ? gap : "a copy that can be played");
        game.launchEmptyScene();
        game.files.setSaved("world_1/w_1_6.xml", copy);
        cXml expected(kPath);
        // The expected text goes through the same parser and writer as the loaded one, so
        // differences in layout do not matter. The edits make copy and shipped file differ, so
        // equal text proves which of them was read.
        expected.parse(gap ? shipped : copy);
        // The second load must give the same text, and since one warning is expected after both,
        // the refusal is reported once and not per load.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(cXml::loadXML(kPath, cBoard::kLevelNeeds)->text(), expected.text());
        }
        if (gap) {
            EXPECT_THAT(std::exchange(game.warnings, {}),
                        ElementsAre(AllOf(HasSubstr("world_1/w_1_6.xml: "), HasSubstr(gap),
                                          HasSubstr("the shipped levels/world_1/w_1_6.xml"))));
        }
        // For the accepted copy nothing was taken out above, so this checks that it was read
        // without complaint.
        EXPECT_THAT(game.warnings, testing::IsEmpty());
    }
}

}  // namespace
