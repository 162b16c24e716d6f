#include <gtest/gtest.h>

#include "board/board.h"
#include "engine/log.h"
#include "support/game_host.h"
#include "support/screen_tour.h"

namespace {

constexpr float kCellSize = 40;

Rect areaOf(engine::Node& node) { return node.transformToScene().bounds(node.size()); }

float sharedArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return std::max(width, 0.0F) * std::max(height, 0.0F);
}

bool overlap(const Rect& a, const Rect& b) { return sharedArea(a, b) > 0; }

Rect cellAround(Vec2 middle) {
    const float half = kCellSize / 2;
    return {middle.x - half, middle.y - half, kCellSize, kCellSize};
}

/// The cells with something on them that a page may be about: a bonus, a king, a statue, a clover
/// or a fan.
std::vector<Rect> featuredCells() {
    cBoard& board = *cBoard::getInstance();
    std::vector<Rect> found;
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const sBoardCell& cell = board.cell({x, y});
            if (cell.has_bonus || cell.has_king || cell.has_statue || cell.has_green_line ||
                cell.has_middle) {
                found.push_back(cellAround(board.transformToScene().apply(cell.pos)));
            }
        }
    }
    return found;
}

// Each page of the tutorial stands beside the hand, the cell that it points at and what the level
// has to teach, whatever the shape of the screen and however the device is held.
TEST(HelpPages, LeaveTheHandItsCellAndTheFeaturedCellsInSight) {
    for (const TourStop& stop : screenTour()) {
        if (!stop.name.starts_with("help_")) continue;
        for (const Size frame : kScreenShapes) {
            for (const Held how : {Held::Upright, Held::Left}) {
                SCOPED_TRACE(engine::concat(stop.name, " held ", static_cast<int>(how), " at ",
                                            static_cast<int>(frame.width), 'x',
                                            static_cast<int>(frame.height)));
                GameHost game;
                game.frame_size = frame;
                stop.reach(game, "en", how);
                const Rect page = areaOf(game.findPicture("xml/helphandmenu.xml>Menu")->sprite());
                for (const Rect& featured : featuredCells()) {
                    EXPECT_LT(sharedArea(page, featured), kCellSize * kCellSize / 2)
                        << "the page hides a cell at " << featured.x << ", " << featured.y;
                }
                cPicture* const hand = game.findPicture("HelpHand");
                if (!hand) continue;
                EXPECT_FALSE(overlap(page, areaOf(hand->sprite()))) << "the page hides the hand";
                EXPECT_FALSE(overlap(page, cellAround(cellUnderHand(*hand))))
                    << "the page hides the cell that the hand points at";
            }
        }
    }
}

}  // namespace
