// The turn cycle: the controller decides when, and the board does the work.

#include "flow/level_status.h"

#include "board/board.h"
#include "flow/help_menu.h"
#include "flow/level.h"
#include "flow/menu_game_over.h"
#include "flow/select_troop.h"
#include "framework/profile.h"

namespace {

constexpr float kStep = 1.5F;
constexpr float kAfterPlayerMove = 0.3F * kStep;
constexpr float kAiChoiceOnShow = 0.4F * kStep;
constexpr float kAfterAiMove = 0.15F * kStep;
constexpr float kBeforeFinale = 2.2F * kStep;
constexpr float kBeforeFlight = 0.3F * kStep;
constexpr float kAfterFlight = 0.2F * kStep;
// Added to the waits after the player's move and over the computer's choice.
constexpr float kLeadIn = 0.5F;

}  // namespace

void cLevel::setLevelStatus(eLevelStatus status) {
    if (status == eLevelStatusNone || !m_board) {
        m_status = eLevelStatusNone;
        return;
    }
    status = applySleep(status);
    m_hud->showPlayerTurn(status == eLevelStatusPlayerTurn);
    m_status = status;
    m_status_time = 0;
    switch (status) {
        case eLevelStatusPlayerTurn: return beginPlayerTurn();
        case eLevelStatusPlayerMoved: return m_board->HideaddOnePlayerAi();
        case eLevelStatusMiddleTurn: return m_board->MiddleTurn();
        case eLevelStatusAiPrepare: return beginAiTurn();
        case eLevelStatusAiTurn: return makeAiMove();
        default: return;
    }
}

void cLevel::stepStatus() {
    const auto after = [this](float wait, eLevelStatus next) {
        if (m_status_time > wait) setLevelStatus(next);
    };
    const auto afterAiMoveOrPass = [this](float wait, eLevelStatus next) {
        if (m_status_time > wait || !m_board->getPlayerAiSelectMorvane()) setLevelStatus(next);
    };
    switch (m_status) {
        case eLevelStatusPlayerMoved:
            return after(kLeadIn + kAfterPlayerMove, eLevelStatusMiddleTurn);
        case eLevelStatusStar: return countStar();
        case eLevelStatusMiddleTurn: return setLevelStatus(eLevelStatusAiPrepare);
        case eLevelStatusAiPrepare: return setLevelStatus(eLevelStatusAiSelect);
        case eLevelStatusAiSelect:
            return afterAiMoveOrPass(kLeadIn + kAiChoiceOnShow, eLevelStatusAiTurn);
        case eLevelStatusAiTurn: return setLevelStatus(eLevelStatusAiDone);
        case eLevelStatusAiDone: return afterAiMoveOrPass(kAfterAiMove, eLevelStatusToPlayer);
        case eLevelStatusToPlayer: return setLevelStatus(eLevelStatusPlayerTurn);
        case eLevelStatusWinWait: return after(kBeforeFinale, eLevelStatusEndSelect);
        case eLevelStatusEndSelect:
            if (m_status_time > kBeforeFlight) m_board->show_endgame_select_morvane();
            return;
        case eLevelStatusEndExplode:
            if (m_status_time > kAfterFlight) m_board->show_endgame_explosion_morvane();
            return;
        case eLevelStatusGameOver: return showResult();
        default: return;
    }
}

// The side that did not take the last bonus is the one that sleeps. Each request for its turn uses
// one sleep turn up; the request that uses the last wakes it and goes ahead.
eLevelStatus cLevel::applySleep(eLevelStatus requested) {
    const bool ai_sleeps = m_board->sleepingSide() == ePlayerBlack;
    const eLevelStatus sleepers_turn = ai_sleeps ? eLevelStatusAiPrepare : eLevelStatusPlayerTurn;
    if (m_board->sleepTurns() <= 0 || requested != sleepers_turn) return requested;

    const int turns_left = m_board->spendSleepTurn();
    if (ai_sleeps) m_hud->showSleepNumber(turns_left > 0, turns_left);
    if (turns_left == 0) {
        m_board->showSleepEnd();
        return requested;
    }
    if (ai_sleeps) return eLevelStatusPlayerTurn;
    // A turn slept through must not count towards the end of the level.
    m_player_no_move = false;
    return eLevelStatusAiPrepare;
}

void cLevel::beginPlayerTurn() {
    m_board->HideaddOnePlayerAi();
    m_board->preparePlayerTurn();
    m_player_no_move = m_board->showPlayerOption() <= 0;
    if (m_player_no_move) setLevelStatus(eLevelStatusAiPrepare);
}

void cLevel::beginAiTurn() {
    m_board->addOnePlayerAi();
    m_board->clearPlayerOptions();
    m_board->prepareAiTurn();
    m_board->showAIOption();
}

void cLevel::makeAiMove() {
    const bool has_moved = m_board->TurnAi();
    if (m_player_no_move && !has_moved) endLevel();
}

void cLevel::endLevel() {
    // The computer plays on under the add menu, the leave-level screen and a help page.
    m_hud->closeAddMenu();
    m_result_menu->HideMenu();
    m_help_menu->clear();
    m_hud->setPauseShowAddMenu(true);

    m_won = m_board->getPlayerWin();
    m_board->setEndGameAnimation(m_won);
    // Kept at once: the game may be closed at any moment of the finale that follows.
    if (m_won) winLevel(m_board->getCountStar());
    setLevelStatus(m_won ? eLevelStatusWinWait : eLevelStatusGameOver);
    m_profile->SendStatistic("screenview", m_won ? "cd=WinLevel" : "cd=GameOver",
                             m_current_cell.global);
    if (m_won) m_hud->m_win_music.Play();
}

void cLevel::countStar() {
    m_board->addstar();
    m_hud->m_star->setPictureFrame(m_board->getCountStar());
    if (m_tapped_cell && m_tapped_cell->has_star) {
        m_tapped_cell->star_picture->hidePicture();
        m_tapped_cell->has_star = false;
    }
    setLevelStatus(eLevelStatusMiddleTurn);
}

void cLevel::showResult() {
    m_result_menu->ShowMenu(m_won);
    setLevelStatus(eLevelStatusResult);
}
