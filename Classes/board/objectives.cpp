// Statues, green lines, kings, and whether the level is won.

#include <algorithm>

#include "board/board.h"

namespace {

constexpr int kWhitesToFreeStatue = 3;
constexpr int kWholeStatueFrame = 0;
constexpr int kCrackedStatueFrame = 1;

void markDone(std::vector<sObjective>& objectives, sGridPos at) {
    for (sObjective& objective : objectives) {
        if (objective.cell == at) objective.done = true;
    }
}

bool allDone(const std::vector<sObjective>& objectives) {
    return std::ranges::all_of(objectives, &sObjective::done);
}

}  // namespace

// Books a piece that `loser` has lost on a cell, and looks at the statues. Whatever else wins a
// cell for the player is booked as a black loss too.
void cBoard::killBrakkel(ePlayerType loser, sBoardCell& cell) {
    bookLoss(loser, cell);
    chkUnFrozenStatue();
}

// What the player gains with a crow: its points, and the clover or crown on its cell.
void cBoard::bookLoss(ePlayerType loser, sBoardCell& cell) {
    if (loser != ePlayerBlack) return;
    addPoints(cell.pos);
    if (std::exchange(cell.has_green_line, false)) {
        markDone(m_green_lines, cell.grid);
        cell.green_line_picture->setPlayAnimation(true);
    }
    if (std::exchange(cell.has_king, false)) {
        markDone(m_kings, cell.grid);
        cell.king_picture->hidePicture();
    }
}

// Re-enters itself through `freeStatue`, which ends because each statue is freed only once.
void cBoard::chkUnFrozenStatue() {
    for (const sFrozenStatue& statue : m_statues) {
        if (statue.done) continue;
        sBoardCell& cell = cellAt(statue.cell);
        const int whites = whitesAround(statue.cell);
        cell.obstacle_picture->setPictureFrame(whites > 0 ? kCrackedStatueFrame
                                                          : kWholeStatueFrame);
        if (whites >= kWhitesToFreeStatue) freeStatue(cell);
    }
}

// The block is clamped onto the board, so at an edge the neighbours along it count twice.
int cBoard::whitesAround(sGridPos at) const {
    int whites = 0;
    for (int x = at.x - 1; x <= at.x + 1; ++x) {
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            whites += cell({std::clamp(x, 0, kBoardWidth - 1), std::clamp(y, 0, kBoardHeight - 1)})
                          .holds(ePlayerWhite);
        }
    }
    return whites;
}

void cBoard::freeStatue(sBoardCell& cell) {
    markDone(m_statues, cell.grid);
    cell.is_blocked = false;
    cell.obstacle_picture->hidePicture();
    killBrakkel(ePlayerBlack, cell);
    addPiece(cell, ePlayerWhite);
    chkUnFrozenStatue();
}

int cBoard::whitePercent() const {
    const int pieces = pieceCount(ePlayerWhite) + pieceCount(ePlayerBlack);
    return pieces > 0 ? pieceCount(ePlayerWhite) * 100 / pieces : 0;
}

int cBoard::getPlayerPercent() const { return m_final_percent.value_or(whitePercent()); }

bool cBoard::isMet(const sWinTypeList& target) const {
    switch (target.type) {
        case eWinShare: return whitePercent() >= target.opt;
        case eWinPoints: return m_points >= target.opt;
        case eWinGreenLines: return allDone(m_green_lines);
        case eWinKings: return allDone(m_kings);
        case eWinStatues: return allDone(m_statues);
        case eWinStars: return m_stars_taken >= m_stars_placed;
        default: return true;
    }
}

bool cBoard::getPlayerWin() {
    // A fan, a slide or a bonus may have surrounded a statue since the last check.
    chkUnFrozenStatue();
    for (sWinTypeList& target : m_win_types) target.reached = isMet(target);
    return std::ranges::all_of(m_win_types, &sWinTypeList::reached);
}
