// The moves between the title, the map and a level, and what a win leaves in the progress.

#include <algorithm>
#include <cstdint>

#include "board/board.h"
#include "engine/engine.h"
#include "flow/game_play_menu.h"
#include "flow/help_menu.h"
#include "flow/level.h"
#include "flow/main_menu.h"
#include "flow/menu_game_over.h"
#include "flow/pre_start_menu.h"
#include "flow/preload.h"
#include "flow/select_troop.h"
#include "framework/pause.h"
#include "framework/profile.h"
#include "framework/settings.h"
#include "meta/buy_gold_menu.h"
#include "meta/map_right_menu.h"
#include "meta/teleport_menu.h"
#include "meta/world.h"

namespace {

constexpr const char* kFirstLevelPath = "levels/world_1/w_1_1.xml";
constexpr int kPointsPerPercent = 100;
constexpr int kPointsPerTurn = 100;

// A change of screen runs in two halves, both of them calls of the same operation. The first asks
// the curtain to close and returns at once. Three frames later the closed curtain calls the
// operation again, and this second call, whose request the curtain refuses, does `work` under it.
// A busy curtain refuses the first request too, and then the work is done at once, uncovered.
template <class Work>
void behindCurtain(ePreloadReturnFunc change, Work work) {
    const bool is_first_half = cPreLoad::getInstance()->try_close_shtorki(change);
    if (!is_first_half) work();
}

void openCurtain() { cPreLoad::getInstance()->try_open_shtorki(); }

// The share is the one that the level ended with, and the board's points those that it will hold
// once the finale is over.
int winScore(const cBoard& board) {
    int score = board.pointsAfterFinale();
    addCapped(score, std::int64_t{board.getPlayerPercent()} * kPointsPerPercent);
    addCapped(score, std::int64_t{board.getPlayerCountTurn()} * kPointsPerTurn);
    return score;
}

}  // namespace

void cLevel::runSeasonMenu() {
    behindCurtain(ePreloadRunSeasonMenu, [this] {
        if (m_profile->Level == 0) {
            m_current_cell = {.open = true, .level_path = kFirstLevelPath};
            return startLevel();
        }
        const bool has_old_map = m_world != nullptr;
        m_main_menu->HideMenu();
        preLoadWorld();
        openCurtain();
        if (has_old_map) runInWorldSinglePlayer();
    });
}

void cLevel::runSinglePlayer(const sLevelCell* cell, bool reentry) {
    if (!reentry) m_current_cell = *cell;
    behindCurtain(ePreloadRunSinglePlayer, [this] { startLevel(); });
}

void cLevel::startLevel() {
    if (!cXml::loadXML(m_current_cell.level_path, cBoard::kLevelNeeds)->requireNode("Board")) {
        returnToMap();
        m_start_dialog->HideMenu();
        return;
    }
    dropBoard();
    preLoadLevel();
    m_main_menu->HideMenu();
    m_result_menu->HideMenu();
    m_help_menu->clear();
    m_hud->clear();
    openCurtain();

    m_profile->minusLife();
    m_profile->saveProgress();
    makeBoard();
    setLevelStatus(eLevelStatusIntro);
    m_targets_panel->preShowMenu(m_board->winTypes(), m_current_cell.world, m_current_cell.level);
    m_targets_panel->ShowMenu();
}

void cLevel::returnToMap() {
    preLoadWorld();
    openCurtain();
    m_main_menu->HideMenu();
    m_world->ShowMenu();
}

void cLevel::returnToPausedMap() {
    returnToMap();
    pauseWorldForMenu();
}

void cLevel::runLevelMenu() {
    behindCurtain(ePreloadRunLevelMenu, [this] { returnToMap(); });
}

void cLevel::restartSinglePlayer() {
    if (m_profile->Life > 0) {
        dropBoard();
        return runSinglePlayer(&m_current_cell, false);
    }
    behindCurtain(ePreloadRestartSinglePlayer, [this] {
        returnToPausedMap();
        m_shop->ShowNoMoreLifeMenu(m_current_cell);
    });
}

void cLevel::nextSinglePlayer() {
    behindCurtain(ePreloadNextSinglePlayer, [this] {
        m_current_cell = m_next_cell;
        returnToPausedMap();
        if (m_level_advanced) {
            m_world->set_move_profile();
        } else {
            m_world->set_focus_map(m_next_cell.level);
            m_start_dialog->ShowMenu(m_next_cell, false);
        }
    });
}

int cLevel::bestStars(const sLevelCell& cell) const {
    const int stored = m_profile->levelRecord(cell.world, cell.level).get<int>("star_count");
    return std::clamp(stored, 0, cBoard::kMostStars);
}

void cLevel::winLevel(int stars) {
    sLevelCell& won = m_current_cell;
    const int best_before = bestStars(won);
    won.star_count = std::max(stars, best_before);
    addCapped(m_profile->count_star_world[won.world], won.star_count - best_before);

    const cXmlNode record = m_profile->levelRecord(won.world, won.level);
    const cXmlNode next_record = m_profile->levelRecord(won.world, won.level + 1);
    record.getXmlNode().attribute("star_count").set_value(won.star_count);
    next_record.getXmlNode().attribute("status").set_value(1);
    m_level_advanced = m_profile->Level == won.global;
    if (m_level_advanced) m_profile->pluslevel();
    m_win_score = winScore(*m_board);
    addCapped(m_profile->TotalPoints, m_win_score);
    m_profile->pluslife(1);  // the one that the start took
    // One save for all of it, so that no close of the game can split the win.
    m_profile->saveProgress();

    m_next_cell = {.open = true,
                   .level_path = next_record.get<std::string>("levelpath"),
                   .world = won.world,
                   .level = won.level + 1,
                   .global = won.global + 1};
    m_next_cell.star_count = bestStars(m_next_cell);
}

void cLevel::runPauseWorld() {
    if (cWorld* const world = getInstance()->m_world) world->setPauseWorld();
}

void cLevel::runUnPauseWorld() {
    if (cWorld* const world = getInstance()->m_world) world->setUnPauseWorld();
}

void cLevel::pauseWorldForMenu() {
    runPauseWorld();
    getInstance()->m_pause->ShowMenu(runUnPauseWorld);
}

void cLevel::ClickStartSeasonMenu(const sClick&) { getInstance()->runSeasonMenu(); }

void cLevel::ClickFacebookConnect(const sClick&) {
    engine::device().openUrl(setting(eSetting::SharePage));
}

void cLevel::ClickStopGameExitToWorldMenu(const sClick&) {
    getInstance()->m_hud->setPauseShowAddMenu(true);
    getInstance()->m_result_menu->showGotoMainMenu();
}

void cLevel::ClickReturnLevelMenu(const sClick& click) {
    click.sender.setVisible(false);
    getInstance()->runLevelMenu();
}

void cLevel::ClickRestartSinglePlayer(const sClick& click) {
    click.sender.setVisible(false);
    getInstance()->restartSinglePlayer();
}

void cLevel::ClickNextSinglePlayer(const sClick& click) {
    click.sender.setVisible(false);
    getInstance()->nextSinglePlayer();
}

void cLevel::ClickReturnMainMenu(const sClick&) {
    cLevel& self = *getInstance();
    self.m_world->HideMenu();
    self.m_main_menu->ShowMenu();
    self.m_start_dialog->HideMenu();
}

void cLevel::ClickTeleport(const sClick& click) {
    click.sender.showPicture();
    getInstance()->m_teleport_menu->ShowMenu();
    pauseWorldForMenu();
}

void cLevel::ClickStartGame(const sClick& click) {
    const sWorldCell& cell = *click.sender.userData<sWorldCell>();
    const sLevelCell& record = cell.record;
    click.sender.showPicture();
    if (cell.icon && (record.wheel_enabled || record.chest_enabled)) cell.icon->showPicture();
    if (getInstance()->m_profile->Level < record.global) return;
    pauseWorldForMenu();
    getInstance()->m_start_dialog->ShowMenu(record, false);
}
