/*
 * Lays a drawn level into a game host, plays it in long frames and reads the board back as text,
 * so that a test can compare one drawing with another. Entering the level puts in place the board
 * and level instances that the static accessors dereference, so a level has to be laid before any
 * of them is used. The constructor seeds the generator, and the destructor fails a test that
 * leaves a warning behind. The stream operators let a failed check print grid places.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "flow/level.h"
#include "support/board_play.h"

inline std::ostream& operator<<(std::ostream& out, sGridPos at) {
    return out << '(' << at.x << ", " << at.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const sMove& move) {
    return out << move.source << " to " << move.target;
}

/// The game on a drawn level (see `DrawnLevel`). A test that provokes warnings clears them.
class BoardTest : public testing::Test {
protected:
    static constexpr float kLongFrame = 0.1F;

    BoardTest() { std::srand(1); }
    ~BoardTest() override { EXPECT_THAT(game.warnings, testing::IsEmpty()); }

    void setBoard(const std::string& drawing) { setLevel({drawing}); }
    void setLevel(const DrawnLevel& level) {
        layLevel(game, level);
        enterLevel(game, 0, kLongFrame);
        // The corner spans the cells that are not void at this moment and is kept afterwards, so
        // `board()` draws the same area even when a row has slid or cells have changed. For "w b 0
        // # b" it is (4, 0).
        m_corner = {};
        for (const sBoardCell& cell : match().cells()) {
            if (cell.isVoid()) continue;
            m_corner = {std::max(m_corner.x, cell.grid.x), std::max(m_corner.y, cell.grid.y)};
        }
        // Sounds made while the level was entered are dropped, so a test counts only those of its
        // own play.
        game.audio.effects.clear();
    }
    /// As much of the board as the level began on.
    std::string board() const { return drawBoard(m_corner); }

    void move(sGridPos source, sGridPos target) { makeMove(game, {source, target}); }
    void tap(sGridPos at) { tapCell(game, at); }
    bool nextTurn() { return playToNextTurn(game, kLongFrame); }
    void runTo(eLevelStatus wanted) {
        // A failed ASSERT leaves only this helper; the test itself goes on with its next line.
        ASSERT_TRUE(game.runUntil([&] { return status() == wanted; }, 60, kLongFrame));
    }
    /// Runs until the status changes, and returns how long that took.
    float leaveStatus() {
        float seconds = 0;
        for (const eLevelStatus left = status(); status() == left && seconds < 60;) {
            // The time is summed in single frames, not long ones, to measure it finely. A status
            // that never changes gives about 60.
            game.step();
            seconds += GameHost::kFrameTime;
        }
        return seconds;
    }

    static cLevel& controller() { return *cLevel::getInstance(); }
    static cBoard& match() { return *cBoard::getInstance(); }
    static const sBoardCell& cell(sGridPos at) { return match().cell(at); }
    static eLevelStatus status() { return controller().getLevelStatus(); }

    /// A template of the board file.
    static const cPicture* look(const std::string& name) {
        const auto& nodes = match().children();
        const auto found = std::ranges::find(nodes, name, &engine::Node::name);
        return found == nodes.end() ? nullptr : static_cast<const cPicture*>(found->get());
    }
    /// Whether a picture is on show with the texture of that template.
    static bool shows(const cPicture* picture, const std::string& name) {
        const cPicture* const template_picture = look(name);
        // Textures are compared as objects, so templates that share one cannot be told apart. A
        // missing template counts as not shown, and the picture must not be null.
        return picture->isVisible() && template_picture &&
               picture->sprite().texture() == template_picture->sprite().texture();
    }

    /// What must hold whenever the board is at rest.
    static void expectConsistent() {
        std::array<int, 2> pieces{};
        for (const sBoardCell& place : match().cells()) {
            // An empty cell adds 0, yet its owner still indexes the array and has to be 0 or 1.
            pieces[place.owner] += !place.is_empty;
            EXPECT_TRUE(place.is_empty || !place.is_blocked) << place.grid;
            EXPECT_TRUE(place.is_empty || place.piece_picture->isVisible()) << place.grid;
            for (const cPicture* const picture : place.pictures()) {
                if (!picture) continue;
                const Vec2 off = GameHost::centreOf(*picture) - place.restingPlace(picture);
                EXPECT_LT(std::abs(off.x) + std::abs(off.y), 0.01F) << place.grid;
            }
        }
        EXPECT_EQ(match().pieceCount(ePlayerWhite), pieces[ePlayerWhite]);
        EXPECT_EQ(match().pieceCount(ePlayerBlack), pieces[ePlayerBlack]);
        expectRecordsOnTheirObjects();
    }

    GameHost game;

private:
    static void expectRecordsOnTheirObjects() {
        for (const sBlackKing& king : match().kings()) {
            // A finished record stays in the list and its cell must bear no crown, so records that
            // share a cell have to finish together.
            EXPECT_EQ(cell(king.cell).has_king, !king.done) << king.cell;
        }
        for (const sGreenLine& line : match().greenLines()) {
            EXPECT_EQ(cell(line.cell).has_green_line, !line.done) << line.cell;
        }
        for (const sFrozenStatue& statue : match().statues()) {
            EXPECT_TRUE(cell(statue.cell).has_statue) << statue.cell;
        }
        for (const sMiddleTurnActivity& object : match().middleObjects()) {
            EXPECT_TRUE(!object.isFan() || cell(object.cell).has_middle) << object.cell;
        }
    }

    sGridPos m_corner;
};
