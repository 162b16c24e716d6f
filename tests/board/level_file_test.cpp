#include "board_fixture.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelFile : public BoardTest {
protected:
    void load(const std::string& lists) {
        game.files.setAsset(levelPath(0), "<Board>" + lists + "</Board>");
        enterLevel(game, 0, kLongFrame);
    }
};

TEST_F(LevelFile, PutsEveryKindOfObjectOnItsCell) {
    const std::string drawing = "0 1 2 3 4 5 6 7 * / < > ^ v F # _ g bK / w b . . . . . . .";
    setBoard(drawing);
    EXPECT_EQ(board(), drawing);
    EXPECT_FALSE(cell({6, 1}).floor_picture->isVisible());
    expectConsistent();
}

TEST_F(LevelFile, NeedsNeitherFloorsNorTargets) {
    load("");
    EXPECT_TRUE(shows(cell({8, 6}).floor_picture, "MeadowLight"));
    ASSERT_EQ(match().winTypes().size(), 1U);
    EXPECT_EQ(match().winTypes()[0].type, eWinShare);
    EXPECT_EQ(match().winTypes()[0].opt, 50);
}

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

TEST_F(LevelFile, EveryShippedLevelCountsThePiecesOnItsGrid) {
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
    ASSERT_GE(std::distance(start, game.debug_lines.end()), 2);
    EXPECT_EQ(start[1], "-100");
}

TEST_F(LevelFile, TargetsBeyondFourAreIgnored) {
    setLevel({"w b .", std::vector<sWinTypeList>(5)});
    EXPECT_EQ(match().winTypes().size(), 4U);
    EXPECT_EQ(std::exchange(game.warnings, {}).size(), 1U);
}

TEST_F(LevelFile, IsUnusableWithoutABoard) {
    setLevel(wonLevel());
    game.files.setAsset("levels/other.xml", "<main/>");
    EXPECT_FALSE(match().loadStartFromXML("levels/other.xml"));
    EXPECT_FALSE(match().loadStartFromXML("levels/missing.xml"));
    game.warnings.clear();
}

TEST_F(LevelFile, LoadsEvenWhenTheBoardsLooksAreMissing) {
    game.files.setAsset("xml/board.xml", "<Board/>");
    setBoard("w b . 0 # > F");
    game.run(1, kLongFrame);
    EXPECT_EQ(match().pieceCount(ePlayerBlack), 1);
    EXPECT_FALSE(std::exchange(game.warnings, {}).empty());
}

}  // namespace
