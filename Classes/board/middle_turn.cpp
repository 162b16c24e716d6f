// What happens between the player's move and the computer's: fans blow and lines slide.

#include <algorithm>

#include "board/board.h"

namespace {

constexpr float kGlideTime = 0.5F;

// By `eMiddleTurnActivity`.
constexpr std::array<sGridPos, 4> kFanSteps{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

/// Re-points whatever refers to one of two cells that change places.
struct sExchange {
    sGridPos one;
    sGridPos other;

    void follow(sGridPos& at) const {
        if (at == one) {
            at = other;
        } else if (at == other) {
            at = one;
        }
    }
    void follow(std::vector<sObjective>& objectives) const {
        for (sObjective& objective : objectives) follow(objective.cell);
    }
};

}  // namespace

void cBoard::MiddleTurn() {
    if (m_middle_objects.empty()) return;
    m_pushed_cells.clear();
    for (sMiddleTurnActivity& object : m_middle_objects) {
        if (object.isFan()) {
            Ventilator(object);
        } else {
            LineMovePropeller(object);
        }
    }
    updateZorderOnBoard();
    startGlides();
}

void cBoard::Ventilator(const sMiddleTurnActivity& fan) {
    const std::optional<sMove> push = findPush(fan);
    if (!push) return;
    pushPiece(cellAt(push->source), cellAt(push->target));
    cell(fan.cell).middle_picture->setPlayAnimation(true);
    m_sounds.fan.Play();
}

// The first piece in the wind goes as far as it can slide. The wind passes a piece that another fan
// has just pushed.
std::optional<sMove> cBoard::findPush(const sMiddleTurnActivity& fan) const {
    const sGridPos step = kFanSteps[fan.type];
    const auto is_open = [&](sGridPos at) {
        return at.isOnBoard() && !cell(at).is_blocked && !cell(at).hasPrize();
    };
    sGridPos piece = fan.cell + step;
    while (is_open(piece) && (cell(piece).is_empty || BrakkelMoveVentilator(piece))) piece += step;
    if (!is_open(piece)) return std::nullopt;

    sGridPos end = piece;
    while (is_open(end + step) && cell(end + step).is_empty) end += step;
    if (end == piece) return std::nullopt;
    return sMove{piece, end};
}

bool cBoard::BrakkelMoveVentilator(sGridPos at) const {
    return std::ranges::count(m_pushed_cells, at) > 0;
}

// A king goes along with its piece, even onto a cell with a king of its own: both then stand on the
// piece, one crown shows, and one capture takes both.
void cBoard::pushPiece(sBoardCell& from, sBoardCell& to) {
    if (from.has_king) {
        for (sBlackKing& king : m_kings) {
            if (!king.done && king.cell == from.grid) king.cell = to.grid;
        }
        if (to.has_king) to.king_picture->hidePicture();
        std::swap(from.king_picture, to.king_picture);
        from.has_king = false;
        to.has_king = true;
    }

    to.is_empty = false;
    to.owner = from.owner;
    from.is_empty = true;
    std::swap(from.piece_picture, to.piece_picture);
    // The spare picture must not glide, as it may show the computer's target at once.
    from.piece_picture->setPosition(from.floor_picture->position());
    m_pushed_cells.push_back(to.grid);
    // Booked where the piece now stands, so that the statues see it there.
    if (to.owner == ePlayerWhite) killBrakkel(ePlayerBlack, to);
}

void cBoard::LineMovePropeller(sMiddleTurnActivity& line) {
    if (line.counter < line.opt) {
        ++line.counter;
        return;
    }
    line.counter = 0;
    m_sounds.slide.Play();
    LineMovePropellerMath(line);
}

// The run reaches from the first open cell to the last that is not a void. It jumps to the low end
// of its track, or, when it is there already, to the high end.
void cBoard::LineMovePropellerMath(const sMiddleTurnActivity& line) {
    const bool is_row = line.type == eMiddleLinePropellerRow;
    const int high_end = (is_row ? kBoardWidth : kBoardHeight) - 1;
    const auto place = [&](int index) -> sBoardCell& {
        return cellAt(is_row ? sGridPos{index, line.cell.y} : sGridPos{line.cell.x, index});
    };

    int first = 0;
    while (first <= high_end && place(first).is_blocked) ++first;
    if (first > high_end) return;
    int last = high_end;
    while (last > first && place(last).isVoid()) --last;

    if (first > 0) {
        for (int i = first; i <= last; ++i) swapCells(place(i), place(i - first));
    } else if (last < high_end) {
        for (int i = last; i >= first; --i) swapCells(place(i), place(i + high_end - last));
    } else {
        return;
    }
    // The run may have carried chicks round a statue, or a statue among chicks.
    chkUnFrozenStatue();
}

void cBoard::swapCells(sBoardCell& one, sBoardCell& other) {
    std::swap<sCellContent>(one, other);
    one.floor_picture->setUserData(&one);
    other.floor_picture->setUserData(&other);

    const sExchange exchange{one.grid, other.grid};
    exchange.follow(m_kings);
    exchange.follow(m_green_lines);
    exchange.follow(m_statues);
    if (m_egg) exchange.follow(m_egg->cell);
    for (sGridPos& pushed : m_pushed_cells) exchange.follow(pushed);
    for (sMiddleTurnActivity& object : m_middle_objects) {
        if (object.isFan()) exchange.follow(object.cell);
    }
}

// Whatever has moved, and however often, every picture goes straight to the cell that now has it.
void cBoard::startGlides() {
    m_glides.clear();
    m_glide_time = 0;
    for (const sBoardCell& cell : m_grid) {
        for (cPicture* const picture : cell.pictures()) {
            if (picture && picture->position() != cell.restingPlace(picture)) {
                m_glides.push_back({picture, picture->position(), cell.restingPlace(picture)});
            }
        }
    }
}

void cBoard::AnimateMoveCell(float dt) {
    if (!isGliding()) return;
    m_glide_time += dt;
    const float remaining = std::max(1 - m_glide_time / kGlideTime, 0.0F);
    for (const sGlide& glide : m_glides) {
        glide.picture->setPosition(glide.to + (glide.from - glide.to) * remaining);
    }
    if (m_glide_time <= kGlideTime) return;
    m_glides.clear();
    for (const sBoardCell& cell : m_grid) {
        if (cell.has_middle) cell.middle_picture->setPlayAnimation(false);
    }
}
