#pragma once

#include <memory>
#include <optional>

#include "engine/node.h"
#include "engine/services.h"
#include "flow/level_cell.h"
#include "flow/level_status.h"
#include "framework/singleton.h"

class cBoard;
class cBuyGoldMenu;
class cFortuneMenu;
class cGamePlayMenu;
class cHelpMenu;
class cLikeMenu;
class cMainMenu;
class cMapRightMenu;
class cMenuGameOver;
class cPause;
class cPreStartMenu;
class cProfile;
class cSelectLangMenu;
class cSelectTroop;
class cSundukMenu;
class cTeleportMenu;
class cWorld;
class cProgressFile;
struct sBoardCell;
struct sClick;

/// The game controller: it owns every screen, moves the player between them, and decides when the
/// board does the work of each phase of a turn.
///
/// The methods are in level.cpp (which screens exist), level_status.cpp, level_rotation.cpp and
/// level_flow.cpp.
class cLevel : public engine::Layer, public cSingleton<cLevel> {
public:
    static std::unique_ptr<cLevel> create() { return std::make_unique<cLevel>(); }

    cLevel();
    ~cLevel() override;

    /// Starts the per-frame step.
    bool loadXML();
    void update(float dt) override;

    // The status machine.

    eLevelStatus getLevelStatus() const { return m_status; }
    /// Without a board every status but `eLevelStatusNone` is ignored.
    void setLevelStatus(eLevelStatus status);

    // Rotation.

    /// An orientation's angle in half turns.
    static float getDefauteRotate(eOrientDisplayDevice orientation);
    /// The way the device is held at this moment, by the tilts that start a turn; none while it
    /// lies flat.
    static std::optional<eOrientDisplayDevice> orientationHeld();
    /// `m_angle` as it will be when the turn under way is over. For a menu that does not follow
    /// turns: left aslant, its buttons could not be hit.
    float settledAngle() const;
    /// The way the map's and the level's screens are laid out: during a turn, that of the end it
    /// is nearer. They swing as one picture by the rest of `m_angle`, so that no part of them
    /// stands at the other end's angle over this layout.
    eOrientDisplayDevice layoutOrient() const;
    float layoutAngle() const;
    void onAcceleration(const engine::Acceleration& reading) override { m_gravity = reading; }

    // Screen flow. The first five ask the curtain to close and return; the curtain calls them again
    // to do their work.

    void runSeasonMenu();
    /// Starts the level of `cell`, or on `reentry` that of `m_current_cell`.
    void runSinglePlayer(const sLevelCell* cell, bool reentry);
    void runLevelMenu();
    void restartSinglePlayer();
    void nextSinglePlayer();
    /// Builds the map of the profile's world, in place of the one there is.
    void runInWorldSinglePlayer();
    /// Keeps a win of the current level, the moment it is decided, in one save: the stars and the
    /// level's record, the next level open, the score in `TotalPoints` and the life that the start
    /// took. A win of the newest open level advances `Level` with it. Fills `m_next_cell` and
    /// `m_win_score`; what follows only shows the win.
    void winLevel(int stars);
    /// The most stars won on that level. A record's own count may be out of date.
    int bestStars(const sLevelCell& cell) const;

    /// Both do nothing without a map.
    static void runPauseWorld();
    static void runUnPauseWorld();
    /// What every opener of a menu on the map does first: pauses the map until `cPause::unPause()`.
    static void pauseWorldForMenu();

    static void ClickTeleport(const sClick& click);
    /// The sender's user data is its `sWorldCell`.
    static void ClickStartGame(const sClick& click);

    std::unique_ptr<cProgressFile> m_progress;
    sLevelCell m_current_cell;  ///< the level being played or about to start
    sLevelCell m_next_cell;     ///< the level after the one just won
    int m_win_score = 0;        ///< what the last win added to `TotalPoints`
    sBoardCell* m_tapped_cell = nullptr;
    bool m_won = false;

    float m_angle = 0;  ///< of the interface, in degrees
    eOrientDisplayDevice m_orient = eOrientUpright;
    eOrientDisplayDevice m_orient_target = eOrientUpright;
    bool m_rotating = false;

    // These last for the whole run.
    cProfile* m_profile = nullptr;
    cPause* m_pause = nullptr;
    cBuyGoldMenu* m_shop = nullptr;
    cSelectLangMenu* m_lang_menu = nullptr;
    cMainMenu* m_main_menu = nullptr;

    // The map side: null in a level.
    cWorld* m_world = nullptr;
    cMapRightMenu* m_side_menu = nullptr;
    cPreStartMenu* m_start_dialog = nullptr;
    cLikeMenu* m_like_menu = nullptr;
    cSundukMenu* m_chest_menu = nullptr;
    cFortuneMenu* m_fortune_menu = nullptr;
    cTeleportMenu* m_teleport_menu = nullptr;

    // The level side: null on the map.
    cBoard* m_board = nullptr;
    cGamePlayMenu* m_targets_panel = nullptr;
    cSelectTroop* m_hud = nullptr;
    cMenuGameOver* m_result_menu = nullptr;
    cHelpMenu* m_help_menu = nullptr;

private:
    static void ClickStartSeasonMenu(const sClick& click);
    static void ClickFacebookConnect(const sClick& click);
    static void ClickStopGameExitToWorldMenu(const sClick& click);
    static void ClickReturnLevelMenu(const sClick& click);
    static void ClickRestartSinglePlayer(const sClick& click);
    static void ClickNextSinglePlayer(const sClick& click);
    static void ClickReturnMainMenu(const sClick& click);

    void preLoadWorld();
    void preLoadLevel();
    void dropBoard();
    void makeBoard();

    void startLevel();
    void returnToMap();
    void returnToPausedMap();

    void stepStatus();
    eLevelStatus applySleep(eLevelStatus requested);
    void beginPlayerTurn();
    void beginAiTurn();
    void makeAiMove();
    void endLevel();
    void countStar();
    void showResult();

    void startOpeningRotation();
    void orientationDeviceChangedDetect(float dt);
    void holdOrientation(eOrientDisplayDevice held, float dt);
    void startRotation(eOrientDisplayDevice target);
    void stepRotation(float dt);
    /// Ends the turn under way at once, as if its time were up.
    void completeRotation();
    void turnScreens(bool is_over);
    void swingMap(bool is_over);
    void swingLevel();

    eLevelStatus m_status = eLevelStatusNone;
    float m_status_time = 0;
    bool m_player_no_move = false;
    bool m_level_advanced = false;  // by the last win: Next walks the marker to the new level

    engine::Acceleration m_gravity;
    std::optional<eOrientDisplayDevice> m_orient_candidate;
    float m_hold_time = 0;
    float m_rotate_time = 0;
};
