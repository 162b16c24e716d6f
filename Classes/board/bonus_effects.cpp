// What the eight bonuses do to the board.
//
// Booking a piece may free a statue, so each step lists its pieces before it changes any: a chick
// that has just thawed is never caught by the step that freed it. Pieces are booked once they have
// changed hands, so that the statues see the board as the step leaves it.

#include <algorithm>

#include "board/board.h"
#include "board/bonus.h"
#include "flow/level.h"

namespace {

// The ball, the plus and the minus each affect up to this many cells.
constexpr std::size_t kMostCells = 3;
constexpr float kCellStagger = 0.3F;

/// One arm of the bomb's cross.
struct sBlastArm {
    sGridPos start;  ///< from the bomb
    sGridPos step;
    float stagger;
};
constexpr std::array kBlastArms{
    sBlastArm{{0, 0}, {1, 0}, 0.05F},
    sBlastArm{{-1, 0}, {-1, 0}, 0.15F},
    sBlastArm{{0, 1}, {0, 1}, 0.15F},
    sBlastArm{{0, -1}, {0, -1}, 0.15F},
};

constexpr int kMostBallDraws = 1001;
constexpr float kBallLegsPerSecond = 1.1F;
constexpr float kBallLift = 150;
constexpr float kBallSpin = 100;
constexpr float kBallTurnDelay = 1.1F;
constexpr std::array kBallCross{sGridPos{1, 0}, sGridPos{0, 1}, sGridPos{-1, 0}, sGridPos{0, -1}};

constexpr int kSleepPerBonus = 3;
constexpr int kMixChance = 50;

constexpr int kFewestStoneDraws = 2;
constexpr int kMostStoneDraws = 4;
constexpr float kStoneStagger = 1;

}  // namespace

void cBoard::takeBonus(sBoardCell& cell, ePlayerType taker) {
    m_bonus_taker = taker;
    m_bonus_cell = cell.grid;
    cell.has_bonus = false;
    cell.bonus_picture->hidePicture();
    cLevel::getInstance()->setLevelStatus(eLevelStatusBonus);
    cBonus::getInstance()->ShowBonus(cBonus::startStage(cell.bonus_type), taker);
}

void cBoard::playBarBonus(eBonusShowStatus effect) {
    m_bonus_taker = ePlayerWhite;
    if (effect == eBonusShowBall) m_bonus_cell = {0, 0};
    clearPlayerOptions();
    cLevel::getInstance()->setLevelStatus(eLevelStatusBonus);
    cBonus::getInstance()->ShowBonus(effect, ePlayerWhite);
    cBonus::getInstance()->m_bought = true;
}

void cBoard::hideEffectOverlays() {
    for (const sBoardCell* const cell : m_effect_cells) cell->overlay_picture->hidePicture();
}

// Bomb: the victim's pieces in its row and column become craters.

void cBoard::showBobmWait() {
    m_sounds.bomb.Play();
    m_effect_cells.clear();
    for (const sBlastArm& arm : kBlastArms) {
        float delay = 0;
        for (sGridPos at = m_bonus_cell + arm.start; at.isOnBoard(); at += arm.step) {
            sBoardCell& cell = *m_effect_cells.emplace_back(&cellAt(at));
            playLook(*cell.overlay_picture, *m_looks.blast, delay);
            if (cell.holds(victimSide())) {
                playPieceLook(cell, *m_looks.sides[cell.owner].dying, delay);
            }
            delay += arm.stagger;
        }
    }
}

void cBoard::showBobmExplose() {
    Cells victims = m_effect_cells;
    std::erase_if(victims, [&](const sBoardCell* cell) { return !cell->holds(victimSide()); });
    for (sBoardCell* const cell : victims) {
        removePiece(*cell);
        cell->is_blocked = true;
        killBrakkel(victimSide(), *cell);
    }
}

void cBoard::showBobmEnd() { hideEffectOverlays(); }

// Ball: it bounces onto three of the victim's pieces and turns them.

void cBoard::showMolotWait() {
    const Cells victims = piecesOf(victimSide());
    const std::size_t wanted = std::min(victims.size(), kMostCells);
    m_effect_cells.clear();
    for (int draws = 0; draws < kMostBallDraws && m_effect_cells.size() < wanted; ++draws) {
        sBoardCell* const cell = &drawCell(victims);
        if (std::ranges::count(m_effect_cells, cell) == 0) m_effect_cells.push_back(cell);
    }
    m_ball_index = 0;
    m_ball_time = 0;
    if (m_effect_cells.empty()) return;

    m_ball->showPicture();
    m_ball->setPosition(cell(m_bonus_cell).pos);
    m_ball->sprite().setRotation(cLevel::getInstance()->layoutAngle());
}

bool cBoard::showMolotExplose(float dt) {
    if (m_effect_cells.empty()) return true;
    sBoardCell& target = *m_effect_cells[m_ball_index];
    const Vec2 from =
        m_ball_index == 0 ? cell(m_bonus_cell).pos : m_effect_cells[m_ball_index - 1]->pos;

    m_ball_time += dt * kBallLegsPerSecond;
    const float t = std::min(m_ball_time, 1.0F);
    m_ball->setPosition(pointOnArc(from, target.pos, kBallLift, t));
    m_ball->sprite().setRotation(m_ball->sprite().rotation() + kBallSpin * dt);
    m_ball->sprite().setScale(1 + std::min(t, 1 - t));
    if (m_ball_time <= 1) return false;

    hitWithBall(target);
    m_ball_time = 0;
    if (++m_ball_index < m_effect_cells.size()) return false;
    m_ball->hidePicture();
    return true;
}

void cBoard::hitWithBall(sBoardCell& cell) {
    m_sounds.ball_hit.Play();
    turnPiece(cell);
    killBrakkel(victimSide(), cell);
    cell.piece_picture->setAnimationTime(-kBallTurnDelay);
    playLook(*cell.overlay_picture, *m_looks.ball_hit);
}

// The ball's end clears its cross: from the bonus cell outwards up to the first blocked cell, short
// of column 0 and row 0. A flash off the cross is left on its last frame, which is empty.
void cBoard::showMolotEnd() {
    for (const sGridPos step : kBallCross) {
        const auto is_on_cross = [step](sGridPos at) {
            return at.isOnBoard() && (step.x >= 0 || at.x >= 1) && (step.y >= 0 || at.y >= 1);
        };
        for (sGridPos at = m_bonus_cell + step; is_on_cross(at) && !cell(at).is_blocked;
             at += step) {
            cell(at).overlay_picture->hidePicture();
        }
    }
}

// Sleep: the controller skips the victim's turns while `m_sleep_turns` lasts.

void cBoard::showSleepStart() {
    m_sleep_turns += kSleepPerBonus;
    m_effect_cells = piecesOf(victimSide());
    for (const sBoardCell* const cell : m_effect_cells) {
        playLook(*cell->overlay_picture, *m_looks.sleep_dust);
        playPieceLook(*cell, *m_looks.sides[cell->owner].asleep);
        cell->piece_picture->setRandomFrame();
    }
}

void cBoard::showSleepProgress() { hideEffectOverlays(); }

void cBoard::showSleepEnd() {
    for (sBoardCell* const cell : piecesOf(victimSide())) {
        setTroopsOnBoard(*cell, cell->owner, false);
    }
}

// Reverse and mix: the same whoever took them. A step turns all of its pieces before it books any.

void cBoard::showReversStart() {
    m_sounds.reverse.Play();
    const Cells turned = allPieces();
    for (sBoardCell* const cell : turned) turnPiece(*cell);
    bookNewChicks(turned);
}

void cBoard::showShuffleProgress() {
    m_sounds.mix.Play();
    Cells turned;
    for (sBoardCell* const cell : allPieces()) {
        if (randomBelow(100) >= kMixChance) continue;
        turnPiece(*cell);
        turned.push_back(cell);
    }
    bookNewChicks(turned);
}

// Of the pieces that have changed sides, those that are white now were crows.
void cBoard::bookNewChicks(const Cells& turned) {
    for (sBoardCell* const cell : turned) {
        if (cell->owner == ePlayerWhite) bookLoss(ePlayerBlack, *cell);
    }
    chkUnFrozenStatue();
}

// Stone: free cells are blocked for good.

void cBoard::showStoneStart() {
    m_effect_cells.clear();
    const Cells free = freeCells();
    if (free.empty() || m_looks.holes.empty()) return;

    m_effect_cells =
        drawCells(free, kFewestStoneDraws + randomBelow(kMostStoneDraws - kFewestStoneDraws + 1));
    float delay = 0;
    for (sBoardCell* const cell : m_effect_cells) {
        cell->is_blocked = true;
        playLook(*cell->overlay_picture, *m_looks.stone_dust, delay);
        playLook(*cell->piece_picture, *m_looks.holes.front(), delay);
        delay += kStoneStagger;
    }
}

void cBoard::showStoneEnd() { hideEffectOverlays(); }

// Plus: new pieces for the taker. Their cells are reserved at the start and counted at the end.

void cBoard::showPlustriStart() {
    const Cells free = freeCells();
    m_effect_cells.clear();
    float delay = 0;
    for (std::size_t draws = std::min(free.size(), kMostCells); draws > 0; --draws) {
        sBoardCell& cell = drawCell(free);
        if (!cell.is_empty) continue;
        cell.is_empty = false;
        cell.owner = m_bonus_taker;
        m_effect_cells.push_back(&cell);
        if (m_bonus_taker == ePlayerWhite) killBrakkel(ePlayerBlack, cell);
        playLook(*cell.overlay_picture, *m_looks.sides[m_bonus_taker].hatching, delay);
        cell.overlay_picture->setZOrder(cell.z_base + sBoardCell::kPieceDepth);
        delay += kCellStagger;
    }
}

void cBoard::showPlustriEnd() {
    hideEffectOverlays();
    for (sBoardCell* const cell : m_effect_cells) {
        addPiece(*cell, m_bonus_taker);
        cell->piece_picture->setAnimationTime(0);
        cell->piece_picture->markShown();
        cell->piece_picture->mathAnimateBust();
    }
}

// Minus: the taker loses pieces of its own.

void cBoard::showMinustriStart() {
    const Cells pieces = removablePiecesOf(m_bonus_taker);
    m_effect_cells = drawCells(pieces, std::min(pieces.size(), kMostCells));
    sendPiecesAway(m_effect_cells);
}

void cBoard::showMinustriEnd() { hideEffectOverlays(); }

cBoard::Cells cBoard::removablePiecesOf(ePlayerType side) {
    return cellsWhere(
        [side](const sBoardCell& cell) { return cell.holds(side) && !cell.hasPrize(); });
}

void cBoard::sendPiecesAway(const Cells& pieces) {
    float delay = 0;
    for (sBoardCell* const cell : pieces) {
        removePiece(*cell);
        cell->piece_picture->clearPictureAnimateBust();
        cell->piece_picture->hidePicture();
        playLook(*cell->overlay_picture, *m_looks.sides[cell->owner].flying_off, delay);
        delay += kCellStagger;
    }
}
