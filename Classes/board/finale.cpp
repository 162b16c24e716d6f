// The end of a level: cheering and sulking, the chicks' flight, and the second chance.

#include <algorithm>
#include <cstdint>

#include "board/board.h"
#include "board/parachute.h"
#include "flow/level.h"
#include "flow/menu_game_over.h"

namespace {

constexpr float kLevelCompletedTime = 4;
constexpr std::size_t kMostPerFlight = 8;
constexpr float kFlightStagger = 0.2F;
constexpr int kMostParachutes = 15;

}  // namespace

// On a loss the crows count as the winner, so one loop serves both endings. The banner is for a
// win alone.
void cBoard::setEndGameAnimation(bool won) {
    // The finale empties the board, so the share is taken while the pieces still stand.
    m_final_percent = whitePercent();
    if (won) showBanner(m_level_completed, kLevelCompletedTime);

    const ePlayerType winner = won ? ePlayerWhite : ePlayerBlack;
    for (const sBoardCell* const cell : allPieces()) {
        const sSideLooks& looks = m_looks.sides[cell->owner];
        playPieceLook(*cell, cell->owner == winner ? *looks.winning : *looks.losing);
        cell->piece_picture->setRandomFrame();
    }
}

// Each chick that flies off is booked as a crow's loss.
int cBoard::pointsAfterFinale() const {
    // The sum is built on a copy, so the score itself stays as it is. Seven chicks would add 70,
    // and the product is formed in 64 bits before the capped addition.
    int points = m_points;
    const auto chicks = std::ranges::count_if(
        m_grid, [](const sBoardCell& cell) { return cell.holds(ePlayerWhite); });
    addCapped(points, chicks * std::int64_t{cFloatingPoints::kPointsPerLabel});
    return points;
}

// Sends off one flight. The list is taken before any chick leaves, so even the flight with the
// last chicks goes on to eLevelStatusEndExplode; a later call that finds no chick ends the game.
void cBoard::show_endgame_select_morvane() {
    const Cells chicks = piecesOf(ePlayerWhite);
    float delay = 0;
    for (sBoardCell* const cell : drawCells(chicks, std::min(chicks.size(), kMostPerFlight))) {
        playPieceLook(*cell, *m_looks.sides[ePlayerWhite].flying_off, delay);
        // The cell is emptied before the loss is booked, so the booking sees the board without
        // this chick.
        removePiece(*cell);
        killBrakkel(ePlayerBlack, *cell);
        addParashut();
        delay += kFlightStagger;
    }
    cLevel::getInstance()->setLevelStatus(chicks.empty() ? eLevelStatusGameOver
                                                         : eLevelStatusEndExplode);
}

void cBoard::show_endgame_explosion_morvane() {
    // Leads back to the selection, so the two stages alternate until no chick is left.
    cLevel::getInstance()->setLevelStatus(eLevelStatusEndSelect);
}

void cBoard::addParashut() {
    if (m_parachute_count == kMostParachutes) return;
    ++m_parachute_count;
    cLevel::getInstance()->m_result_menu->addChild(
        std::make_unique<cParachute>(*m_looks.parachute));
}

// They belong to the result menu, which holds nothing else of their kind.
void cBoard::mathParashut(float dt) {
    cMenuGameOver* const menu = cLevel::getInstance()->m_result_menu;
    if (m_parachute_count == 0 || !menu) return;
    for (const auto& node : menu->children()) {
        if (auto* const parachute = dynamic_cast<cParachute*>(node.get())) parachute->drift(dt);
    }
}

void cBoard::rewardParachute(Vec2 place) {
    addPoints(place);
    m_sounds.parachute.Play();
}

// The stored share is dropped and the cheering undone first, even if no crow can be taken.
void cBoard::removeBlackBrakkel(float share) {
    m_final_percent.reset();
    for (sBoardCell* const cell : allPieces()) setDefAnimate(*cell);

    const Cells crows = removablePiecesOf(ePlayerBlack);
    if (crows.empty()) return;
    const auto draws = static_cast<std::size_t>(static_cast<float>(crows.size()) * share);
    // The share is rounded down, but at least one is drawn: 7 crows at 0.5 give 3, while 1 crow
    // gives 0, raised to 1. The return above keeps std::clamp from getting an upper bound below
    // its lower one.
    sendPiecesAway(drawCells(crows, std::clamp<std::size_t>(draws, 1, crows.size())));
}
