// The computer: its liking for each cell, its eggs, and its move.

#include <algorithm>

#include "board/board.h"

namespace {

constexpr int kEdgeWeight = 2;
constexpr int kBesideCornerWeight = -10;
constexpr int kDiagonalToCornerWeight = -15;
constexpr int kBonusWeight = 22;

// A target must score above this to be chosen. The weights for place and bonus take off 37 at most
// (15 and 22).
constexpr int kLowestScore = -100;
// The draw adds 0, 1 or 2, so cells of nearly equal worth are not always taken in the same order.
constexpr int kScoreNoise = 3;

constexpr int kEggDepth = -25;
constexpr Vec2 kHatchScale{0.1F, 0.1F};
constexpr float kHatchTime = 0.15F;

// A sheltered cell is hard to take back.
int withShelter(int weight, int stops) {
    // With nothing blocked near it, a corner has five of its nine cells off the board and gains
    // 10; a plain edge cell has three off and gains 3.
    if (stops > 3) return weight + 10;
    if (stops == 3) return weight + 3;
    return stops == 2 ? 1 : weight;
}

// The cells next to a corner would hand it to the player.
int placeWeight(sGridPos at) {
    // A corner gets 2 + 2 = 4, the edge cell beside it 2 - 10 = -8, and the cell diagonal to it
    // -15.
    const int from_side = std::min(at.x, kBoardWidth - 1 - at.x);
    const int from_end = std::min(at.y, kBoardHeight - 1 - at.y);
    int weight = (from_side == 0 ? kEdgeWeight : 0) + (from_end == 0 ? kEdgeWeight : 0);
    if (from_side + from_end == 1) weight += kBesideCornerWeight;
    if (from_side == 1 && from_end == 1) weight += kDiagonalToCornerWeight;
    return weight;
}

int bonusWeight(eBonusType type) {
    switch (type) {
        case eBonusBomb:
        case eBonusBall:
        case eBonusSleep:
        case eBonusPlus: return kBonusWeight;
        case eBonusMinus: return -kBonusWeight;
        default: return 0;
    }
}

bool canHatch(const sBoardCell& cell) { return cell.is_empty && !cell.is_blocked; }

}  // namespace

// Looks at the whole block of nine, the cell itself included. The board test comes first, since
// `cell` may only be asked for a place on the board.
int cBoard::countStopPoints(sGridPos at) const {
    int stops = 0;
    for (int x = at.x - 1; x <= at.x + 1; ++x) {
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            const sGridPos near{x, y};
            stops += !near.isOnBoard() || cell(near).is_blocked;
        }
    }
    return stops;
}

// Worked out once: the computer goes on liking a cell whose bonus is gone.
void cBoard::GenerateAiPoints() {
    // Builds on the weight a cell already has, so a second run would add everything again. Blocks
    // and bonuses must be in place before it. An open corner that starts at 0 and has no bonus
    // ends at 10 + 4 = 14.
    for (sBoardCell& cell : m_grid) {
        cell.ai_weight = withShelter(cell.ai_weight, countStopPoints(cell.grid)) +
                         placeWeight(cell.grid) +
                         (cell.has_bonus ? bonusWeight(cell.bonus_type) : 0);
    }
}

// An egg lasts one call: it hatches if its cell is free and is lost otherwise. That is settled
// before the next nest is drawn, so the free cells are gathered with the new chick in place. With
// no free cell, there is no egg until a later call.
void cBoard::addOnePlayerAi() {
    if (const auto egg = std::exchange(m_egg, std::nullopt)) {
        sBoardCell& nest = cellAt(egg->cell);
        nest.overlay_picture->hidePicture();
        if (canHatch(nest)) hatchEgg(nest);
    }
    if (const Cells nests = freeCells(); !nests.empty()) {
        sBoardCell& nest = drawCell(nests);
        m_egg = {nest.grid};
        showEgg(nest);
    }
}

void cBoard::hatchEgg(sBoardCell& cell) {
    addPiece(cell, ePlayerBlack);
    cPicture& piece = *cell.piece_picture;
    piece.setAnimationTime(0);
    piece.mathAnimateBust();
    sShowChannel<Vec2>& growth = piece.transition().scale;
    // The old speed is read before the assignment, so it carries over while the rest of the
    // channel is replaced.
    growth = {true, kHatchScale, {1, 1}, kHatchTime, growth.speed};
    piece.showPicture();
}

void cBoard::showEgg(sBoardCell& cell) {
    playLook(*cell.overlay_picture, *m_looks.egg);
    cell.overlay_picture->setZOrder(kEggDepth);
}

// A bonus's flash may rest on the overlay, on an empty last frame.
bool cBoard::showsEgg(const sBoardCell& cell) const {
    return cell.overlay_picture->isVisible() &&
           cell.overlay_picture->sprite().texture() == m_looks.egg->sprite().texture();
}

// Changes only what shows. The egg stays booked under a piece, so it comes back into view if that
// piece is pushed away before hatching time.
void cBoard::HideaddOnePlayerAi() {
    if (!m_egg) return;
    sBoardCell& nest = cellAt(m_egg->cell);
    if (!canHatch(nest)) {
        nest.overlay_picture->hidePicture();
    } else if (!showsEgg(nest)) {
        // A bonus has borrowed the overlay, or the piece that covered the egg has gone.
        showEgg(nest);
    }
}

// Leaves the targets and the mark in place for showing; `TurnAi` clears them.
void cBoard::prepareAiTurn() {
    findMoves(ePlayerBlack);
    m_ai_move = findBestAiTurn();
    if (m_ai_move) showMark(cellAt(m_ai_move->source));
}

std::optional<sMove> cBoard::findBestAiTurn() const {
    std::optional<sMove> best;
    int best_score = kLowestScore;
    for (const sBoardCell& source : m_grid) {
        for (const sGridPos at : source.targets) {
            // `enemy_count` sums the runs of all the sources that reach the cell. A corner of
            // weight 14 with 3 enemies scores 17 to 19 and beats a cell of weight -5 with 5
            // enemies, at 0 to 2. On a tie the first one found stays.
            const int score = cell(at).enemy_count + cell(at).ai_weight + randomBelow(kScoreNoise);
            if (score <= best_score) continue;
            best = {source.grid, at};
            best_score = score;
        }
    }
    return best;
}

void cBoard::showAIOption() {
    if (!m_ai_move) return;
    const sBoardCell& target = cell(m_ai_move->target);
    playLook(*target.piece_picture,
             target.has_bonus ? *m_looks.bonus_target : *m_looks.sides[ePlayerBlack].target);
    showOptionLine(*m_ai_move, ePlayerBlack);
}

bool cBoard::TurnAi() {
    // Clears even when there is no move, so the next search starts from empty lists. The move
    // survives, as it holds its own cells.
    clearPlayerOptions();
    if (!m_ai_move) return false;

    m_sounds.ai_move.Play();
    setNewUnitsOnBoard(*m_ai_move, ePlayerBlack);
    sBoardCell& target = cellAt(m_ai_move->target);
    // A star goes before a bonus, and is only taken off the board here.
    if (std::exchange(target.has_star, false)) {
        target.star_picture->hidePicture();
    } else if (target.has_bonus) {
        takeBonus(target, ePlayerBlack);
    }
    return true;
}
