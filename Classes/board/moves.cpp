// Finding and making moves, for both sides.

#include "board/board.h"
#include "board/directions.h"

namespace {

// The pieces of a run turn one after another.
constexpr float kCaptureDelay = 0.3F;
constexpr float kCaptureStep = 0.1F;

constexpr int kGloatChance = 60;

}  // namespace

void cBoard::preparePlayerTurn() {
    ++m_turn_count;
    findMoves(ePlayerWhite);
    updateZorderOnBoard();
}

// Counts cells, so a target that several pieces can reach counts once.
int cBoard::showPlayerOption() {
    int targets = 0;
    for (sBoardCell& cell : m_grid) {
        if (cell.is_target) ++targets;
        // Empty cells too: the tutorial hand may point at one.
        if (cell.owner == ePlayerWhite) setPlayerAttackMorvaneOnBoard(cell);
    }
    return targets;
}

// The selection's lines and targets go first, because hiding them reads the selected cell and its
// target list, and both are emptied below.
void cBoard::clearPlayerOptions() {
    hideSelectMorvaneOptions();
    m_selected_cell.reset();
    m_selection->hidePicture();
    for (sBoardCell& cell : m_grid) {
        if (!cell.targets.empty()) cell.mark_picture->hidePicture();
        // An empty target shows its look on the spare piece picture. Where a piece stands by now,
        // that picture is the piece itself and stays.
        if (cell.is_target && cell.is_empty) cell.piece_picture->hidePicture();
        cell.floor_picture->setClickUpDownMoveCancell(nullptr, ePictureClickDown);
        cell.targets.clear();
        cell.is_target = false;
        cell.enemy_count = 0;
    }
}

// Adds to the lists and counts already there, so `clearPlayerOptions` must have emptied them since
// the last search.
void cBoard::findMoves(ePlayerType side) {
    for (sBoardCell& source : m_grid) {
        if (!source.holds(side)) continue;
        for (const sDirection& direction : kDirections) chkPlayerOption(source, direction.step);
    }
}

// A target is an empty cell straight beyond an unbroken run of enemy pieces.
void cBoard::chkPlayerOption(sBoardCell& source, sGridPos step) {
    // From (2, 2) with step (1, 0), enemies on (3, 2) and (4, 2) and an open (5, 2) give a run of
    // 2 and the target (5, 2). A second source that reaches the same cell with a run of 1 raises
    // its `enemy_count` to 3.
    const ePlayerType enemy = opponentOf(source.owner);
    int run = 0;
    sGridPos at = source.grid + step;
    for (; at.isOnBoard() && cell(at).holds(enemy); at += step) ++run;
    if (run == 0 || !at.isOnBoard()) return;

    sBoardCell& target = cellAt(at);
    if (target.is_blocked || !target.is_empty) return;
    source.targets.push_back(at);
    target.is_target = true;
    target.enemy_count += run;
}

void cBoard::setNewUnitsOnBoard(sMove move, ePlayerType side) {
    sBoardCell& target = cellAt(move.target);
    addPiece(target, side);
    if (side == ePlayerWhite) {
        addPoints(target.pos);
        m_floating_points.addPointsVoice(chkPlayerAttack(move, side));
    } else {
        gloat(chkPlayerAttack(move, side));
    }
}

// Turns the run towards the chosen piece, and no other. Returns its length.
int cBoard::chkPlayerAttack(sMove move, ePlayerType side) {
    // The target must lie in line with the source, or the walk never meets it. From source (1, 3)
    // to target (5, 3) it turns x = 4, 3, 2 with clocks at -0.3, -0.4 and -0.5, and returns 3.
    const sGridPos step = stepTowards(move.target, move.source);
    int turned = 0;
    for (sGridPos at = move.target + step; at != move.source; at += step, ++turned) {
        sBoardCell& taken = cellAt(at);
        turnPiece(taken);
        taken.piece_picture->setAnimationTime(-kCaptureDelay -
                                              kCaptureStep * static_cast<float>(turned));
        // Booked after the piece has turned, because the statues count the whites around them as
        // they stand now.
        killBrakkel(opponentOf(side), taken);
    }
    return turned;
}

void cBoard::gloat(int turned) {
    if (turned >= 5 && randomBelow(100) < kGloatChance) {
        m_sounds.ai_took_five.Play();
    } else if (turned >= 6 && randomBelow(100) < kGloatChance) {
        m_sounds.ai_took_six.Play();
    }
}
