// Building a board, and the primitives that every rule uses.

#include "board/board.h"

#include <algorithm>

#include "board/bonus.h"
#include "engine/log.h"
#include "flow/level.h"
#include "framework/screen_builder.h"

namespace {

// Nine columns of 40 run from x 120 to 440, or from 85 to 405 near 4:3, and seven rows from y 40
// to 280.
constexpr float kCellSize = 40;
constexpr Vec2 kFirstCell{120, 40};
constexpr Vec2 kFirstCellNearFourByThree{85, 40};

// The board loads in a single stage, and the log gives its number.
constexpr int kLoadingStage = -100;

constexpr int kBackgroundDepth = -50;
constexpr Vec2 kBackgroundCentre{240, 160};
constexpr Rect kBackgroundRect{0, 0, 780, 320};

}  // namespace

// Fills the grid so that later code can rely on these three pictures of a cell being there. They
// stay hidden until a look is played on them, and the cell's other picture pointers are still null
// after this.
cBoard::cBoard() {
    addChild(cBonus::create())->loadXML();

    const Vec2 origin = isNearFourByThree() ? kFirstCellNearFourByThree : kFirstCell;
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            sBoardCell& cell = cellAt({x, y});
            cell.grid = {x, y};
            // Cell {2, 3} lies at 120 + 80 = 200 across and 40 + 120 = 160 up, or at 165 across
            // when near 4:3.
            cell.pos = origin + Vec2{static_cast<float>(x), static_cast<float>(y)} * kCellSize;
            for (cPicture** picture :
                 {&cell.piece_picture, &cell.overlay_picture, &cell.mark_picture}) {
                *picture = addChild(cPicture::create());
                (*picture)->setPosition(cell.pos);
                (*picture)->hidePicture();
            }
        }
    }
}

// Has to run before a piece is placed, since setTroopsOnBoard dereferences the looks that are
// loaded here.
bool cBoard::loadXML() {
    engine::logDebug("Board  start -----------------------------------");
    engine::logDebug(kLoadingStage);
    cLevel::getInstance()->m_won = false;

    const cScreenBuilder file("xml/board.xml", "Board");
    m_looks.load(file, *this);
    m_sounds.load(file);
    m_floating_points.load(file, *this);
    m_selection = file.picture("SelectMorvane", *this).hidden();
    m_ball = file.picture("BonusBallJump", *this).hidden();
    loadBanners(file);
    return loadBackground(file) && file.root();
}

void cBoard::loadBanners(const cScreenBuilder& file) {
    m_banners[eBonusBomb].picture = file.picture("Bonus_bomba_txt", *this).hidden();
    m_banners[eBonusBall].picture = file.picture("Bonus_ball_txt", *this).hidden();
    m_banners[eBonusSleep].picture = file.picture("Bonus_sleep_txt", *this).hidden();
    m_banners[eBonusReverse].picture = file.picture("Bonus_reverse_txt", *this).hidden();
    m_banners[eBonusMix].picture = file.picture("Bonus_mix_txt", *this).hidden();
    m_banners[eBonusPlus].picture = file.picture("Bonus_plus_txt", *this).hidden();
    m_banners[eBonusMinus].picture = file.picture("Bonus_minus_txt", *this).hidden();
    m_level_completed.picture = file.picture("Level_completed_txt", *this).hidden();
}

// Only the variant that is drawn gets loaded.
bool cBoard::loadBackground(const cScreenBuilder& file) {
    std::vector<std::string> textures;
    for (const cXmlNode& variant : file.entries("Background_back")) {
        const cXmlNode picture = variant.requireElem("Picture");
        // One variant without its Picture fails the whole load, even if the draw would have picked
        // another.
        if (!picture) return false;
        textures.push_back(picture.get<std::string>("Texture"));
    }
    // Having no variants counts as success, and m_background then stays null. The test also keeps
    // the draw below from indexing an empty list.
    if (textures.empty()) return true;

    m_background = addChild(SpriteUV::CreateUV());
    m_background->initWithFile(textures[randomBelow(static_cast<int>(textures.size()))]);
    m_background->setupTexParameters();
    m_background->setTextureRect(kBackgroundRect);
    m_background->setPosition(kBackgroundCentre);
    m_background->setZOrder(kBackgroundDepth);
    return true;
}

// The lists that cellsWhere makes point into m_grid and are snapshots: a cell that changes side
// afterwards stays in the list.
cBoard::Cells cBoard::piecesOf(ePlayerType side) {
    return cellsWhere([side](const sBoardCell& cell) { return cell.holds(side); });
}

cBoard::Cells cBoard::allPieces() {
    // Comparing the owner with itself always matches, so what remains of the test is that the cell
    // is neither empty nor blocked.
    return cellsWhere([](const sBoardCell& cell) { return cell.holds(cell.owner); });
}

cBoard::Cells cBoard::freeCells() {
    return cellsWhere([](const sBoardCell& cell) { return cell.isFree(); });
}

// The candidates must not be empty, as there would be no cell to refer to.
sBoardCell& cBoard::drawCell(const Cells& candidates) {
    return *candidates[randomBelow(static_cast<int>(candidates.size()))];
}

// A cell that is drawn twice counts once, so there may be fewer cells than draws.
cBoard::Cells cBoard::drawCells(const Cells& candidates, std::size_t draws) {
    // Three draws that give A, B and A return A and B, in the order in which they were first
    // drawn.
    Cells drawn;
    for (std::size_t i = 0; i < draws; ++i) {
        sBoardCell* const cell = &drawCell(candidates);
        if (std::ranges::count(drawn, cell) == 0) drawn.push_back(cell);
    }
    return drawn;
}

// The counts are the caller's business.
void cBoard::setTroopsOnBoard(sBoardCell& cell, ePlayerType side, bool animated) {
    cell.is_empty = false;
    cell.owner = side;
    playLook(*cell.piece_picture, *m_looks.sides[side].single);
    cell.piece_picture->setRandomFrame();
    if (animated) playLook(*cell.piece_picture, *m_looks.sides[side].turning);
    // Must follow both playLook calls, which clear the idle looks, and the change of owner, by
    // which the idle looks are picked.
    setDefAnimate(cell);
}

void cBoard::setDefAnimate(sBoardCell& cell) {
    cell.piece_picture->setZOrder(cell.z_base + sBoardCell::kPieceDepth);
    cell.piece_picture->clearPictureAnimateBust();
    for (const sPictureAnimateBust& idle : m_looks.sides[cell.owner].idle) {
        cell.piece_picture->setPictureAnimateBust(*idle.picture, idle.chance);
    }
}

void cBoard::addPiece(sBoardCell& cell, ePlayerType side) {
    setCountFishek(side, +1);
    setTroopsOnBoard(cell, side, false);
}

void cBoard::turnPiece(sBoardCell& cell) {
    // Taken before setTroopsOnBoard overwrites the owner. Turning a black piece with 5 white and 8
    // black on the board gives 6 and 7, so the total is unchanged.
    const ePlayerType gainer = opponentOf(cell.owner);
    setCountFishek(cell.owner, -1);
    setCountFishek(gainer, +1);
    setTroopsOnBoard(cell, gainer, true);
}

// The picture stays, as every caller has its own way for the piece to go.
void cBoard::removePiece(sBoardCell& cell) {
    // A second call on the same emptied cell would lower the count again, because the owner is
    // kept.
    setCountFishek(cell.owner, -1);
    cell.is_empty = true;
}

void cBoard::addPoints(Vec2 place) {
    addCapped(m_points, cFloatingPoints::kPointsPerLabel);
    m_floating_points.addLabel(place);
}

// Further stars change nothing: from 3, the smaller of 4 and 3 is 3 again.
void cBoard::addstar() { m_stars_taken = std::min(m_stars_taken + 1, kMostStars); }
