// The controller's frame, and which screens exist when.

#include "flow/level.h"

#include <utility>

#include "board/board.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "flow/game_play_menu.h"
#include "flow/help_menu.h"
#include "flow/main_menu.h"
#include "flow/menu_game_over.h"
#include "flow/pre_start_menu.h"
#include "flow/select_lang_menu.h"
#include "flow/select_troop.h"
#include "framework/button.h"
#include "framework/localize.h"
#include "framework/music_control.h"
#include "framework/pause.h"
#include "framework/profile.h"
#include "meta/buy_gold_menu.h"
#include "meta/fortune_menu.h"
#include "meta/like_menu.h"
#include "meta/map_right_menu.h"
#include "meta/sunduk_menu.h"
#include "meta/teleport_menu.h"
#include "meta/world.h"

namespace {

constexpr float kAccelerometerInterval = 1.0F / 60;

constexpr const char* kHelpFile = "xml/helphandmenu.xml";

// The controller owns the screen and the member only points to it. The member is set before the
// XML is loaded.
template <class Screen>
void makeScreen(cLevel& owner, Screen*& screen, const char* path) {
    screen = owner.addChild(Screen::create());
    screen->loadFromXML(path);
}

template <class Screen>
void makeHiddenScreen(cLevel& owner, Screen*& screen, const char* path) {
    makeScreen(owner, screen, path);
    screen->HideMenu();
    screen->setVisible(false);
}

// Each member is nulled before its screen is removed, so whatever runs during the removal finds
// null and not a dying screen. Members may be null already, as at the first `preLoadWorld()`, and
// then null is what `removeChild()` receives.
template <class... Screens>
void dropScreens(cLevel& owner, Screens*&... screens) {
    (owner.removeChild(std::exchange(screens, nullptr)), ...);
}

void hook(cPicture* button, ClickCallback callback) {
    button->setClickUpDownMoveCancell(callback, ePictureClickUp);
}

}  // namespace

cLevel::cLevel() : m_progress(cProgressFile::load(cBoard::kLevelNeeds)) {
    engine::Engine::get().enableAccelerometer();
    engine::Engine::get().setAccelerometerInterval(kAccelerometerInterval);
    listenToAccelerometer();
    startOpeningRotation();
    engine::logDebug("qovStart_FaceBook_END");

    // The profile borrows the progress file, which `m_progress` owns. That is why the file is
    // loaded in the initializer list, before this body runs.
    m_profile = addChild(cProfile::create());
    m_profile->loadProgress(m_progress.get());
    m_profile->fistrun();
    m_profile->SendStatistic("screenview", "cd=MainMenu");
    addChild(cLocalize::create())->loadXML();
    addChild(cMusicControl::create());

    // Not made with `makeHiddenScreen()`: this menu hides itself in its constructor, and its
    // `HideMenu()` needs a page.
    makeScreen(*this, m_help_menu, kHelpFile);
    makeScreen(*this, m_pause, "xml/pause_wait.xml");
    makeScreen(*this, m_shop, "xml/buygoldmenu.xml");
    makeHiddenScreen(*this, m_lang_menu, "xml/langmenu.xml");
    makeHiddenScreen(*this, m_main_menu, "xml/mainmenu.xml");
    hook(m_main_menu->m_start, ClickStartSeasonMenu);
    hook(m_main_menu->m_facebook, ClickFacebookConnect);
}

// Defined here because the header only declares `cProgressFile`, and a `unique_ptr` needs the
// complete type to delete it.
cLevel::~cLevel() = default;

bool cLevel::loadXML() {
    scheduleUpdate();
    engine::logDebug("qovLevelLoad-Ok");
    return true;
}

void cLevel::update(float dt) {
    dt = gameFrameTime(dt);
    m_status_time += dt;
    // Comes before the test for a board, since the map and the menus turn as well. With a board,
    // its movement is advanced before `stepStatus()`, which so decides on this frame's state.
    orientationDeviceChangedDetect(dt);
    if (!m_board) return;
    m_board->updateMath(dt);
    stepStatus();
}

void cLevel::preLoadWorld() {
    dropBoard();
    dropScreens(*this, m_hud, m_targets_panel, m_result_menu, m_help_menu);
    // The screens of the map side are made and dropped together, so the side menu stands for them
    // all. The map itself is tested separately below.
    if (!m_side_menu) {
        makeScreen(*this, m_side_menu, "xml/maprightmenu.xml");
        hook(m_side_menu->m_ico_exit, ClickReturnMainMenu);
        makeHiddenScreen(*this, m_start_dialog, "xml/prestartmenu.xml");
        makeHiddenScreen(*this, m_like_menu, "xml/likemenu.xml");
        makeHiddenScreen(*this, m_chest_menu, "xml/sundukmenu.xml");
        makeHiddenScreen(*this, m_fortune_menu, "xml/fortunemenu.xml");
        makeHiddenScreen(*this, m_teleport_menu, "xml/teleportmenu.xml");
    }
    m_main_menu->playMusic();
    if (!m_world) runInWorldSinglePlayer();
}

void cLevel::runInWorldSinglePlayer() {
    // The profile counts worlds from 0 and the map's loader from 1, so `World` 0 loads world 1.
    const int world_number = m_profile->World + 1;
    dropScreens(*this, m_world);
    m_world = addChild(cWorld::create());
    m_world->loadXML(world_number);
    m_world->ConstructLevel(world_number, ClickStartGame);
    // A new map knows nothing of turns made before it existed, so it is given the present angle.
    m_world->updateOrient(m_angle);
    m_world->set_focus_profile();
    m_world->ShowMenu();
}

void cLevel::preLoadLevel() {
    dropScreens(*this, m_side_menu, m_start_dialog, m_like_menu, m_chest_menu, m_fortune_menu,
                m_teleport_menu, m_world);
    // The HUD likewise stands for the targets panel and the result menu. On a restart they are
    // still there and are kept.
    if (!m_hud) {
        // Needs no hiding: it is idle and hidden from its constructor on, and its `HideMenu()`
        // would play the closing sound.
        makeScreen(*this, m_targets_panel, "xml/pausemenu.xml");
        makeHiddenScreen(*this, m_hud, "xml/gameplaymenu.xml");
        hook(m_hud->m_exit, ClickStopGameExitToWorldMenu);
        makeHiddenScreen(*this, m_result_menu, "xml/menugameover.xml");
        hook(m_result_menu->m_restart, ClickRestartSinglePlayer);
        hook(m_result_menu->m_next, ClickNextSinglePlayer);
        hook(m_result_menu->m_goto_map, ClickReturnLevelMenu);
    }
    // Tested on its own, because the constructor makes one before the first level, while a visit
    // to the map drops it.
    if (!m_help_menu) makeScreen(*this, m_help_menu, kHelpFile);
    m_pause->ShowMenu(nullptr);
}

void cLevel::dropBoard() {
    // The status goes first, so that no phase of a turn is left pending for a board that is about
    // to vanish. The tapped cell is forgotten for the same reason: its pointer must not outlive
    // the board.
    setLevelStatus(eLevelStatusNone);
    m_tapped_cell = nullptr;
    dropScreens(*this, m_board);
}

// Call `dropBoard()` first if there is a board, since `m_board` is overwritten without removing
// the old one. `m_current_cell` must already name the level to load.
void cLevel::makeBoard() {
    // The board's loader lays the level out at the angle of the moment and stops a turn under way.
    // Cut short half done, the turn would leave the panels aslant, so it is completed first.
    completeRotation();
    m_board = addChild(cBoard::create());
    m_board->loadXML();
    m_board->loadStartFromXML(m_current_cell.level_path);
}
