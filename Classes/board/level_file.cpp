// Reading a level file into a new board.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "board/board.h"
#include "engine/log.h"
#include "flow/help_menu.h"
#include "flow/level.h"
#include "flow/select_troop.h"
#include "framework/xml.h"

namespace {

constexpr std::size_t kMostTargets = 4;
// Used when the level has no GameWin list at all.
constexpr sWinTypeList kDefaultTarget{.type = eWinShare, .opt = 50};

// Only writes the warning; leaving the record out is up to the caller.
void skip(const cXmlNode& record, const char* attribute, const char* reason) {
    record.warn(engine::concat("is skipped: its ", attribute, " \"",
                               record.get<std::string>(attribute), "\" ", reason));
}

/// One number of a place: the whole of its token, a whole number from 0 up to `end`.
std::optional<int> readGridNumber(const std::string& token, int end) {
    char* rest = nullptr;
    const double number = std::strtod(token.c_str(), &rest);
    // An empty token also ends at '\0', so it needs its own test. "3.0" passes as 3, "3.5" fails
    // the comparison with its floor, and "3a" leaves a rest. The range is tested before the cast,
    // so a huge or infinite number is not converted to int.
    const bool is_whole = !token.empty() && *rest == '\0' && number == std::floor(number);
    if (is_whole && number >= 0 && number < end) return static_cast<int>(number);
    return std::nullopt;
}

/// A piece, a hole, a statue or a fan goes only on a cell that holds none of them: a statue on a
/// void would thaw into a chick without a floor.
bool isTaken(const cXmlNode& record, const sBoardCell& cell) {
    if (!cell.is_empty) {
        skip(record, "Pos", "already holds a piece");
    } else if (cell.is_blocked) {
        skip(record, "Pos", "is blocked already");
    } else {
        return false;
    }
    return true;
}

/// A value from `first` up to, but not including, `end`.
std::optional<int> readChoice(const cXmlNode& record, const char* attribute, int first, int end) {
    const int value = record.get<int>(attribute);
    if (value >= first && value < end) return value;
    skip(record, attribute, "is unknown");
    return std::nullopt;
}

/// The template that the record's `Type` names, or null.
const cPicture* readLook(const cXmlNode& record, const std::vector<cPicture*>& looks) {
    // The size of the list is the limit, so with no looks loaded every Type is refused.
    const auto type = readChoice(record, "Type", 0, static_cast<int>(looks.size()));
    return type ? looks[*type] : nullptr;
}

}  // namespace

const sNeeds cBoard::kLevelNeeds{"Board", &cBoard::lackOfLevel};

// Each record is taken as the board takes it: a record without a Pos stands on the first cell, and
// a piece on a cell that holds one already is left out.
std::string cBoard::lackOfLevel(const cXmlNode& level) {
    for (const cXmlNode& list : level.children()) {
        for (const cXmlNode& record : list.children()) {
            if (!recordCell(record)) return "a Pos on the grid at " + record.place();
        }
    }
    std::array<bool, kBoardWidth * kBoardHeight> floors{};
    for (const cXmlNode& record : level.getElem("Background").children()) {
        // Only the place counts here. A floor of unknown Type passes, and layFloors() later gives
        // that cell the first tile.
        floors[indexOf(*recordCell(record))] = true;
    }
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            if (!floors[indexOf({x, y})]) {
                return engine::concat(level.place(), "/Background with a floor on cell ", x, ' ',
                                      y);
            }
        }
    }
    std::array<int, kBoardWidth * kBoardHeight> sides{};
    sides.fill(-1);
    for (const cXmlNode& record : level.getElem("StartFishki").children()) {
        int& side = sides[indexOf(*recordCell(record))];
        const int player = record.get<int>("Player");
        // The first piece with a known Player keeps the cell, as in readPiece(). White followed by
        // black on one cell counts as white alone, so a level whose only black piece is that
        // second record is reported as lacking black.
        if (side < 0 && (player == ePlayerWhite || player == ePlayerBlack)) side = player;
    }
    constexpr std::array kSides{std::pair{ePlayerWhite, "white"}, std::pair{ePlayerBlack, "black"}};
    for (const auto& [side, colour] : kSides) {
        if (std::ranges::count(sides, side) == 0) {
            return engine::concat(level.place(), "/StartFishki with a ", colour, " piece (Player ",
                                  static_cast<int>(side), ')');
        }
    }
    // Without a list the level has the default target; with an empty one it would be won anyhow.
    const cXmlNode targets = level.getElem("GameWin");
    if (targets && targets.children().empty()) return level.place() + "/GameWin with a target";
    for (const cXmlNode& record : targets.children()) {
        // The default of -1 makes a target without a WinType fail the range test too.
        const int type = record.get<int>("WinType", -1);
        if (type < 0 || type >= kWinTypeCount) {
            return "a WinType that the board knows at " + record.place();
        }
    }
    return {};
}

// The order of the lists decides who gets a contested cell: pieces come before holes, holes before
// statues, and statues before fans, and a later record on a taken cell is skipped.
bool cBoard::loadStartFromXML(const std::string& path) {
    cLevel& controller = *cLevel::getInstance();
    controller.m_won = false;

    const auto document = cXml::loadXML(path, kLevelNeeds);
    const cXmlNode level = document->requireNode("Board");
    readList(level.getElem("Background"), &cBoard::readFloor);
    // Must follow the floor records, so that it fills just the gaps they left, and precede the
    // holes, since a void hides a floor and a shadow that have to exist by then.
    layFloors();
    readList(level.getElem("StartFishki"), &cBoard::readPiece);
    readTargets(level.getElem("GameWin"));
    readList(level.getElem("BlackHole"), &cBoard::readHole);
    readList(level.getElem("FrozenStatue"), &cBoard::readStatue);
    readList(level.getElem("Middly"), &cBoard::readMiddleObject);
    readList(level.getElem("Star"), &cBoard::readStar);
    readList(level.getElem("GreenLine"), &cBoard::readGreenLine);
    readList(level.getElem("BlackKing"), &cBoard::readKing);
    readList(level.getElem("Bonus"), &cBoard::readBonus);
    readList(level.getElem("HelpHand"), &cBoard::readHelpTarget);
    GenerateAiPoints();

    controller.m_rotating = true;
    changeOrient();
    controller.m_rotating = false;
    return static_cast<bool>(level);
}

// Cut at single blanks as a point is, but each number must be whole and on the grid: truncating
// "3.5" or reading "q" as 0 would put the record on a cell that it does not name.
std::optional<sGridPos> cBoard::recordCell(const cXmlNode& record) {
    std::string pos;
    // A missing Pos means cell 0 0, while a malformed one gives no cell.
    if (!record.getAtribute(pos, "Pos")) return sGridPos{};
    const std::size_t blank = pos.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    // The second token ends at the next blank or at the end of the text; substr() cuts the
    // oversized length in the latter case. "3 5 7" gives "5" and drops the rest, but two blanks in
    // a row give an empty token, which is refused.
    const std::string y_token = pos.substr(blank + 1, pos.find(' ', blank + 1) - blank - 1);
    const auto x = readGridNumber(pos.substr(0, blank), kBoardWidth);
    const auto y = readGridNumber(y_token, kBoardHeight);
    if (x && y) return sGridPos{*x, *y};
    return std::nullopt;
}

// Finds the cell for each record and passes both to the reader, so the readers can rely on a cell
// of the grid. A bad place costs that one record, not the list.
void cBoard::readList(const cXmlNode& list, RecordReader read) {
    for (const cXmlNode& record : list.children()) {
        if (const auto at = recordCell(record)) {
            (this->*read)(record, cellAt(*at));
        } else {
            skip(record, "Pos", "names no cell of the grid");
        }
    }
}

void cBoard::readTargets(const cXmlNode& list) {
    if (!list) m_win_types.push_back(kDefaultTarget);
    for (const cXmlNode& record : list.children()) {
        // Tested before the record is read, so each target beyond the fourth gets this warning,
        // whatever its type.
        if (m_win_types.size() == kMostTargets) {
            record.warn("is skipped: a level has at most four targets");
        } else if (const auto type = readChoice(record, "WinType", 0, kWinTypeCount)) {
            m_win_types.push_back({.type = *type, .opt = record.get<int>("Opt")});
        }
    }
    // The places on the display run from 0 in the order of `m_win_types`, without gaps for skipped
    // records.
    int place = 0;
    for (const sWinTypeList& target : m_win_types) {
        cLevel::getInstance()->m_hud->setTargets(place++, target.type);
    }
}

// A second record of the same kind on a cell reuses the picture, so that none is left ownerless.
void cBoard::placeObject(const sBoardCell& cell, cPicture*& picture, const cPicture& look) {
    if (!picture) picture = addChild(cPicture::create());
    picture->setPicture(look);
    picture->setPosition(cell.restingPlace(picture));
    picture->showPicture();
}

void cBoard::readFloor(const cXmlNode& record, sBoardCell& cell) {
    if (const cPicture* const look = readLook(record, m_looks.floors)) {
        placeObject(cell, cell.floor_picture, *look);
    }
}

// Every cell gets its shadow, and the first tile if the file gave it none.
void cBoard::layFloors() {
    const cPicture blank;
    // Without any floor looks the blank picture stands in, so each cell still ends up with a floor
    // picture that other code can use.
    const cPicture& first_tile = m_looks.floors.empty() ? blank : *m_looks.floors.front();
    for (sBoardCell& cell : m_grid) {
        if (!cell.floor_picture) placeObject(cell, cell.floor_picture, first_tile);
        placeObject(cell, cell.shadow_picture, *m_looks.shadow);
    }
}

void cBoard::readPiece(const cXmlNode& record, sBoardCell& cell) {
    if (isTaken(record, cell)) return;
    // The end is exclusive, hence the + 1 to let black through.
    if (const auto side = readChoice(record, "Player", ePlayerWhite, ePlayerBlack + 1)) {
        addPiece(cell, static_cast<ePlayerType>(*side));
    }
}

void cBoard::readHole(const cXmlNode& record, sBoardCell& cell) {
    if (isTaken(record, cell)) return;
    const auto type =
        readChoice(record, "Type", sBoardCell::kVoid, static_cast<int>(m_looks.holes.size()));
    if (!type) return;
    cell.is_blocked = true;
    cell.obstacle_type = *type;
    if (cell.isVoid()) {
        cell.floor_picture->setVisible(false);
        cell.shadow_picture->setVisible(false);
    } else {
        placeObject(cell, cell.obstacle_picture, *m_looks.holes[*type]);
    }
}

void cBoard::readStatue(const cXmlNode& record, sBoardCell& cell) {
    if (isTaken(record, cell)) return;
    // Blocking the cell also makes isTaken() refuse a second statue here, so `m_statues` lists
    // each cell once.
    cell.is_blocked = true;
    cell.has_statue = true;
    cell.obstacle_type = 0;
    placeObject(cell, cell.obstacle_picture, *m_looks.statue);
    m_statues.push_back({cell.grid});
}

// Type serves twice: as the kind of object and, for a fan, as the index of its look. Only a fan
// occupies its cell and needs a picture; the other kinds are just listed.
void cBoard::readMiddleObject(const cXmlNode& record, sBoardCell& cell) {
    const auto type = readChoice(record, "Type", 0, eMiddleLinePropellerColumn + 1);
    if (!type) return;
    const sMiddleTurnActivity object{.cell = cell.grid,
                                     .type = static_cast<eMiddleTurnActivity>(*type),
                                     .opt = record.get<int>("Opt")};
    if (object.isFan()) {
        if (isTaken(record, cell)) return;
        const cPicture* const look = readLook(record, m_looks.fans);
        if (!look) return;
        placeObject(cell, cell.middle_picture, *look);
        cell.middle_picture->sprite().setRotation(look->lookRotation());
        cell.is_empty = true;
        cell.is_blocked = true;
        cell.has_middle = true;
    }
    // Reached by a fan only after its checks, so a refused fan does not get into the list.
    m_middle_objects.push_back(object);
}

void cBoard::readStar(const cXmlNode&, sBoardCell& cell) {
    cell.has_star = true;
    placeObject(cell, cell.star_picture, *m_looks.star);
    // A random first frame keeps several stars from moving in step.
    cell.star_picture->setRandomFrame();
    ++m_stars_placed;
}

void cBoard::readGreenLine(const cXmlNode&, sBoardCell& cell) {
    cell.has_green_line = true;
    placeObject(cell, cell.green_line_picture, *m_looks.green_line);
    m_green_lines.push_back({cell.grid});
}

void cBoard::readKing(const cXmlNode&, sBoardCell& cell) {
    cell.has_king = true;
    placeObject(cell, cell.king_picture, *m_looks.king);
    m_kings.push_back({cell.grid});
}

void cBoard::readBonus(const cXmlNode& record, sBoardCell& cell) {
    const auto type = readChoice(record, "Type", 0, kBonusTypeCount);
    // The type must be a known bonus and also have a look. `has_bonus` is set only after both
    // tests, because takeBonus() hides the bonus picture without checking that there is one.
    const cPicture* const look = type ? readLook(record, m_looks.bonuses) : nullptr;
    if (!look) return;
    cell.has_bonus = true;
    cell.bonus_type = static_cast<eBonusType>(*type);
    placeObject(cell, cell.bonus_picture, *look);
    cell.bonus_picture->setRandomFrame();
}

void cBoard::readHelpTarget(const cXmlNode& record, sBoardCell& cell) {
    // The limit is the number of pages the help menu has at this moment, so its pages must be
    // loaded before the level. kNoPage is accepted as the lowest value.
    const int pages = cHelpMenu::getInstance()->pageCount();
    if (const auto page = readChoice(record, "Type", cHelpMenu::kNoPage, pages)) {
        m_help_targets.push_back({cell.grid, *page});
    }
}
