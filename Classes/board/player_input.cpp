// The player's move: a touch on a piece, then on one of its targets.

#include "board/board.h"
#include "board/bonus.h"
#include "flow/level.h"

namespace {

bool isPlayersTurn() { return cLevel::getInstance()->getLevelStatus() == eLevelStatusPlayerTurn; }

}  // namespace

// Stops or resumes the piece pictures; touches are held back separately, where
// `clickOnPlayerGreen` reads `m_paused`.
void cBoard::SetPauseGamePlay(bool paused) {
    m_paused = paused;
    // Every cell, because the targets may change during the pause.
    for (sBoardCell& cell : m_grid) cell.piece_picture->activate_action(!paused);
}

void cBoard::setPlayerAttackMorvaneOnBoard(sBoardCell& cell) {
    // A piece without targets gets no mark but still answers to touch, so the tutorial hand can
    // follow it.
    if (!cell.targets.empty()) showMark(cell);
    cell.floor_picture->setUserData(&cell);
    cell.floor_picture->setClickUpDownMoveCancell(clickOnPlayerGreen, ePictureClickDown);
    // Also on a move, so a finger that slides across the board selects the pieces it passes.
    cell.floor_picture->setClickUpDownMoveCancell(clickOnPlayerGreen, ePictureClickMove);
}

void cBoard::clickOnPlayerGreen(const sClick& click) {
    if (!isPlayersTurn()) return;
    cBoard& board = *getInstance();
    sBoardCell& cell = *click.sender.userData<sBoardCell>();
    cLevel::getInstance()->m_tapped_cell = &cell;
    // The tutorial hand hears of the touch even during a pause, and may use it up. After that, a
    // touch on the selected piece, or on one without targets, leaves the selection as it is.
    if (board.changeTargetHelpHand(cell.grid, false) || board.m_paused) return;
    if (board.m_selected_cell != cell.grid && !cell.targets.empty()) board.selectPiece(cell);
}

void cBoard::selectPiece(sBoardCell& cell) {
    // Has to run before `m_selected_cell` changes, because it finds the old targets through it.
    hideSelectMorvaneOptions();
    m_selected_cell = cell.grid;
    m_selection->setPosition(cell.pos);
    m_selection->showPicture();
    showSelectMorvaneOptions();
    m_sounds.select.Play();
    cell.mark_picture->showPicture();
}

// Needs a selected cell. Its targets are empty, so their spare piece pictures are free to show the
// target look and take the second touch.
void cBoard::showSelectMorvaneOptions() {
    for (const sGridPos at : cell(*m_selected_cell).targets) {
        sBoardCell& target = cellAt(at);
        playLook(*target.piece_picture, *m_looks.sides[ePlayerWhite].target);
        target.piece_picture->setUserData(&target);
        target.piece_picture->setClickUpDownMoveCancell(clickOnPlayerOptions, ePictureClickDown);
        showOptionLine({*m_selected_cell, at}, ePlayerWhite);
    }
}

void cBoard::hideSelectMorvaneOptions() {
    // Comes before the check for a selection, because the computer's line is drawn without one and
    // is removed here too.
    hideOptionLines();
    if (!m_selected_cell) return;
    for (const sGridPos at : cell(*m_selected_cell).targets) {
        cPicture& target = *cell(at).piece_picture;
        target.hidePicture();
        target.setClickUpDownMoveCancell(nullptr, ePictureClickDown);
    }
}

void cBoard::clickOnPlayerOptions(const sClick& click) {
    cBoard& board = *getInstance();
    sBoardCell& target = *click.sender.userData<sBoardCell>();
    board.changeTargetHelpHand(target.grid, false);
    if (isPlayersTurn()) board.makePlayerMove(target);
}

void cBoard::makePlayerMove(sBoardCell& target) {
    cLevel& controller = *cLevel::getInstance();
    // Copied before `clearPlayerOptions`, which resets the selected cell.
    const sMove move{*m_selected_cell, target.grid};
    controller.m_tapped_cell = &target;
    clearPlayerOptions();
    m_sounds.player_move.Play();
    chkUnFrozenStatue();
    // A clover on the target is won by landing on it. Booking it adds the cell's points, and the
    // new piece adds them again.
    if (target.has_green_line) killBrakkel(ePlayerBlack, target);
    setNewUnitsOnBoard(move, ePlayerWhite);

    // The star comes first, so a cell with both gives the star. Only a plain cell passes straight
    // on to the player-moved status here.
    if (target.has_star) {
        controller.setLevelStatus(eLevelStatusBonus);
        cBonus::getInstance()->ShowBonus(eBonusShowStar, ePlayerWhite);
    } else if (target.has_bonus) {
        takeBonus(target, ePlayerWhite);
    } else {
        controller.setLevelStatus(eLevelStatusPlayerMoved);
    }
}
