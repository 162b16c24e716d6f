/*
 * Turns short text drawings into level files, plays them through the running game and draws the
 * board back as text. A drawing becomes XML, is stored as the asset for a level number, and the
 * level is then entered and played by taps. The asset has to be laid before the level is entered.
 * The playing helpers share no state of their own: they read the `cLevel` and `cBoard` singletons
 * and drive the `GameHost` they are given. A wait that runs out or a refused move throws.
 */
#include "support/board_play.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/log.h"
#include "flow/level.h"

namespace {

using engine::concat;

// A symbol's position is its type number, both when writing a level and when drawing the board:
// `^` is at index 2, so it is written as `Type="2"`.
constexpr std::string_view kFanSymbols = "<>^v";  // by `eMiddleTurnActivity`
constexpr float kLongestWait = 600;

// The leading space lets results be joined to each other and put straight after a tag name.
std::string attribute(const char* name, int value) { return concat(' ', name, "=\"", value, '"'); }

/// A level file's lists, by name.
class LevelWriter {
public:
    void add(const char* list, sGridPos at, const std::string& attributes = {}) {
        m_lists[list] += concat("<Item Pos=\"", at.x, ' ', at.y, '"', attributes, "/>");
    }

    void addSymbol(char symbol, sGridPos at) {
        switch (symbol) {
            case '.': return;
            case 'w': return add("StartFishki", at, attribute("Player", ePlayerWhite));
            case 'b': return add("StartFishki", at, attribute("Player", ePlayerBlack));
            case '_': return add("BlackHole", at, attribute("Type", sBoardCell::kVoid));
            case '#': return add("BlackHole", at);
            case 'F': return add("FrozenStatue", at);
            case '*': return add("Star", at);
            case 'g': return add("GreenLine", at);
            case 'K': return add("BlackKing", at);
            default: break;
        }
        if (const std::size_t fan = kFanSymbols.find(symbol); fan != std::string_view::npos) {
            add("Middly", at, attribute("Type", static_cast<int>(fan)));
        } else if (symbol >= '0' && symbol < '0' + kBonusTypeCount) {
            add("Bonus", at, attribute("Type", symbol - '0'));
        } else {
            // A mistyped symbol stops the level from being built, rather than passing as an empty
            // cell.
            throw std::runtime_error(concat("a drawing cannot hold ", symbol));
        }
    }

    // An empty vector still creates an empty `GameWin` list, whereas a level whose targets are
    // unset has no such list at all.
    void setTargets(const std::vector<sWinTypeList>& targets) {
        std::string& list = m_lists["GameWin"];
        for (const sWinTypeList& target : targets) {
            list += concat("<Item", attribute("WinType", target.type), attribute("Opt", target.opt),
                           "/>");
        }
    }

    std::string xml() const {
        std::string text = "<Board>";
        for (const auto& [name, records] : m_lists) {
            text += concat('<', name, '>', records, "</", name, '>');
        }
        return text + "</Board>";
    }

private:
    // `Bonus` is written even when it is empty; other lists appear only once something has asked
    // for them.
    std::map<std::string, std::string> m_lists{{"Bonus", ""}};
};

/// The cells' symbols, from the bottom row up.
std::vector<std::vector<std::string>> splitDrawing(const std::string& drawing) {
    std::vector<std::vector<std::string>> rows(1);
    std::istringstream words(drawing);
    for (std::string word; words >> word;) {
        if (word == "/") {
            rows.emplace_back();
        } else {
            rows.back().push_back(word);
        }
    }
    // Drawings are read from the top down, but y counts from the bottom, so the last row written
    // becomes row 0.
    std::ranges::reverse(rows);
    rows.resize(kBoardHeight);
    // Short rows are filled with voids on the right and absent rows above, so `rows[y][x]` is
    // valid for every board position. Whatever exceeds the board's size is cut off.
    for (auto& row : rows) row.resize(kBoardWidth, "_");
    return rows;
}

// Expects a blocked cell. Fans are looked up among the board's middle objects first; otherwise a
// fan's cell would be drawn as one of the other blockers.
char blockerSymbol(const cBoard& board, const sBoardCell& cell) {
    for (const sMiddleTurnActivity& object : board.middleObjects()) {
        if (object.isFan() && object.cell == cell.grid) return kFanSymbols[object.type];
    }
    if (cell.isVoid()) return '_';
    return cell.has_statue && cell.obstacle_picture->isVisible() ? 'F' : '#';
}

// Symbols come out in a fixed order, whatever order the level's drawing used: a cell written as
// `gw` is drawn back as `wg`.
std::string drawCell(const cBoard& board, const sBoardCell& cell) {
    std::string symbols;
    if (cell.is_blocked) symbols += blockerSymbol(board, cell);
    if (!cell.is_empty) symbols += cell.owner == ePlayerWhite ? 'w' : 'b';
    if (cell.has_king) symbols += 'K';
    if (cell.has_green_line) symbols += 'g';
    if (cell.has_star) symbols += '*';
    if (cell.has_bonus) symbols += std::to_string(cell.bonus_type);
    return symbols.empty() ? "." : symbols;
}

eLevelStatus status() { return cLevel::getInstance()->getLevelStatus(); }

void waitFor(GameHost& game, const char* what, float dt, const std::function<bool()>& condition) {
    if (!game.runUntil(condition, kLongestWait, dt)) {
        throw std::runtime_error(concat(what, " never came"));
    }
}

void tapWithoutFrames(GameHost& game, Vec2 point) {
    game.touch(engine::TouchPhase::Began, point);
    game.touch(engine::TouchPhase::Ended, point);
}

}  // namespace

std::string DrawnLevel::xml() const {
    LevelWriter writer;
    const auto rows = splitDrawing(drawing);
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            writer.add("Background", {x, y}, attribute("Type", (x + y) % 2));
            // One word may stack several symbols on a cell, and each adds its own record.
            for (const char symbol : rows[y][x]) writer.addSymbol(symbol, {x, y});
        }
    }
    if (targets) writer.setTargets(*targets);
    for (const sMiddleTurnActivity& object : middle_objects) {
        writer.add("Middly", object.cell,
                   attribute("Type", object.type) + attribute("Opt", object.opt));
    }
    for (const sHelpHandTarget& stop : help) {
        writer.add("HelpHand", stop.cell, attribute("Type", stop.page));
    }
    return writer.xml();
}

DrawnLevel wonLevel() { return {"w b ."}; }
// The lone `_` is padded to a full row of voids, which parts the bottom row from the fourteen
// black pieces in rows 2 and 3.
DrawnLevel lostLevel() { return {"b b b b b b b / b b b b b b b / _ / w b ."}; }
DrawnLevel narrowlyLostLevel() { return {"w b . # b b b b b"}; }

std::string drawBoard(sGridPos top_right) {
    const cBoard& board = *cBoard::getInstance();
    std::string drawing;
    for (int y = top_right.y; y >= 0; --y) {
        for (int x = 0; x <= top_right.x; ++x) drawing += drawCell(board, board.cell({x, y})) + ' ';
        if (y > 0) drawing += "/ ";
    }
    // Each cell adds a space after itself, so one is left over at the end. For a white piece, a
    // black piece and an empty cell, `w b . ` becomes `w b .`.
    drawing.pop_back();
    return drawing;
}

// `global` counts from 0 while the names count from 1: 0 gives `levels/world_1/w_1_1.xml`, and
// `kLevelsPerWorld` gives `levels/world_2/w_2_1.xml`.
std::string levelPath(int global) {
    const int world = global / kLevelsPerWorld + 1;
    return concat("levels/world_", world, "/w_", world, '_', global % kLevelsPerWorld + 1, ".xml");
}

void layLevel(GameHost& game, const DrawnLevel& level, int global) {
    game.files.setAsset(levelPath(global), level.xml());
}

void enterLevel(GameHost& game, int global, float dt) {
    if (!cLevel::getInstance()) game.start();
    const sLevelCell cell{.open = true,
                          .level_path = levelPath(global),
                          .world = global / kLevelsPerWorld,
                          .level = global % kLevelsPerWorld,
                          .global = global};
    // Clears the status left by an earlier level, so that the wait for the intro cannot be met by
    // an old value.
    cLevel::getInstance()->setLevelStatus(eLevelStatusNone);
    cLevel::getInstance()->runSinglePlayer(&cell, false);
    playToFirstTurn(game, dt);
}

void startOnLevel(GameHost& game, const DrawnLevel& level, int global) {
    layLevel(game, level, global);
    enterLevel(game, global);
}

void playToFirstTurn(GameHost& game, float dt) {
    waitFor(game, "the level", dt, [] { return status() == eLevelStatusIntro; });
    waitFor(game, "the targets panel", dt, [&] { return game.sees("xml/pausemenu.xml"); });
    tapWithoutFrames(game, {0, 0});
    // Any status but the intro ends this wait, so it does not promise that the player is the one
    // to move.
    waitFor(game, "the first turn", dt, [] { return status() != eLevelStatusIntro; });
}

// True means the player can move, false that the level has its result. The player's status alone
// is not enough, as pieces may still be gliding.
bool playToNextTurn(GameHost& game, float dt) {
    waitFor(game, "the next turn", dt, [] {
        return status() == eLevelStatusResult ||
               (status() == eLevelStatusPlayerTurn && !cBoard::getInstance()->isGliding());
    });
    return status() == eLevelStatusPlayerTurn;
}

// Takes the first listed move each turn. `makeMove` returns only once the status has left the
// player's turn, so the next wait cannot stop on the same turn again. If there is no move to make,
// `at` throws.
void playToEnd(GameHost& game, float dt) {
    while (playToNextTurn(game, dt)) makeMove(game, legalMoves().at(0));
}

// Reads the targets the board already keeps for its white pieces, rather than working out the
// rules again.
std::vector<sMove> legalMoves() {
    std::vector<sMove> moves;
    for (const sBoardCell& cell : cBoard::getInstance()->cells()) {
        if (!cell.holds(ePlayerWhite)) continue;
        for (const sGridPos target : cell.targets) moves.push_back({cell.grid, target});
    }
    return moves;
}

Vec2 placeOnScreen(sGridPos cell) {
    return GameHost::centreOf(*cBoard::getInstance()->cell(cell).floor_picture);
}

void tapCell(GameHost& game, sGridPos cell) { tapWithoutFrames(game, placeOnScreen(cell)); }

// The status has to change during the taps themselves, since no frames are requested before the
// check.
void makeMove(GameHost& game, sMove move) {
    tapCell(game, move.source);
    tapCell(game, move.target);
    if (status() == eLevelStatusPlayerTurn) throw std::runtime_error("the move was not taken");
}
