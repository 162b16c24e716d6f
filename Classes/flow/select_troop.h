#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/music.h"
#include "framework/picture.h"

class cButton;
class cText;

/// The bonus bar beside the board: the player's three bonuses, the level's targets and score, and
/// the add menu with the sound switches and the way out of the level.
class cSelectTroop : public cPicture {
public:
    static std::unique_ptr<cSelectTroop> create() { return std::make_unique<cSelectTroop>(); }

    bool loadFromXML(const std::string& path);
    void ShowMenu();
    void HideMenu();
    void updateOrient(float angle);

    /// Forgets the last level, and pauses the bar until it is shown.
    void clear();
    /// Shows the icon of a target type at one of the four places. Anything else is ignored.
    void setTargets(int place, int type);
    void showSleepNumber(bool show, int turns);
    void showPlayerTurn(bool playerTurn);
    /// Refreshes the bonus buttons from the profile.
    void updateBonus();

    /// While paused the bonus buttons, the add menu's button and the target icons do nothing.
    void setPauseShowAddMenu(bool paused) { m_paused = paused; }
    /// Opens or closes the add menu.
    void ShowAddMenu();
    void closeAddMenu();

    // The board keeps these up to date.
    cPicture* m_share_back = nullptr;  ///< "Shar_back"
    cPicture* m_share_up = nullptr;    ///< "Shar_up"
    cText* m_share_text = nullptr;     ///< "yellow_txt"
    cText* m_points_text = nullptr;    ///< "player_points"

    // These are the controller's to use.
    cPicture* m_star = nullptr;  ///< its frame is the number of stars taken
    cButton* m_exit = nullptr;
    cMusic m_win_music;

private:
    static void ClickPlayerBonusSleep(const sClick& click);
    static void ClickPlayerBonusMolnia(const sClick& click);
    static void ClickPlayerBonusPlusOdin(const sClick& click);
    static void ClickOpenMenuAdd(const sClick& click);
    static void ClickOpenShowTarget(const sClick& click);
    static void ClickMusic(const sClick& click);
    static void ClickSound(const sClick& click);

    void fitNearFourByThree();
    void useBonus(std::size_t index);
    void openAddMenu();
    void showSwitches();

    std::array<cButton*, 3> m_bonus_buttons{};
    cPicture* m_gauges = nullptr;  // carries the stars, the score and the share
    cPicture* m_sleep_counter = nullptr;
    std::vector<cPicture*> m_target_icons;  // by target type
    cButton* m_menu_button = nullptr;
    cPicture* m_shadow = nullptr;
    cPicture* m_add_menu = nullptr;
    cPicture* m_music_switch = nullptr;
    cPicture* m_sound_switch = nullptr;
    cMusic m_music;
    bool m_add_menu_open = false;
    bool m_paused = false;
};
