#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/level_cell.h"
#include "framework/dialog.h"
#include "framework/music.h"

class cButton;

enum eFortuneState {
    eFortuneIdle,
    eFortuneSpinning,
    eFortuneBraking,
};

/// The wheel of fortune. One tap sets it turning and a second brakes it. The brake decides the
/// prize, which is kept with the spin's price at once.
class cFortuneMenu : public cDialog {
public:
    /// In points.
    static constexpr int kSpinPrice = 25000;

    static std::unique_ptr<cFortuneMenu> create() { return std::make_unique<cFortuneMenu>(); }

    bool loadFromXML(const std::string& path);
    /// A level's wheel, whose first spin is free.
    void ShowMenu(const sLevelCell& cell);
    /// The wheel of the map's button.
    void ShowMenuBonusInDay();
    /// Starts the tutorial, by pointing at the map's button.
    void ShowMenuHelp();
    void HideMenu();

private:
    enum class eHelpStep { None, OnMap, WheelOpen, WheelTurning };

    static void ClickSpin(const sClick& click);
    static void ClickExit(const sClick& click);

    void updateVisible(float dt) override;
    void showWheel(const std::optional<sLevelCell>& cell);
    void showPointsNote(const cPicture& after, float delay);
    void advanceHelp();
    void spin();
    void brake();
    /// Where the braked wheel stands when it has slowed to `speed`.
    float angleAtSpeed(float speed) const;
    void keepSpin();
    void stepBraking(float dt);
    void showPrize();

    cButton* m_exit = nullptr;
    cPicture* m_spin = nullptr;
    cPicture* m_wheel = nullptr;  // its look rotation is the angle that counts
    cPicture* m_pointer = nullptr;
    cPicture* m_riddle = nullptr;
    cText* m_points = nullptr;
    cPicture* m_prize = nullptr;
    cPicture* m_prize_light = nullptr;
    std::vector<cPicture*> m_prizes;
    cPicture* m_note = nullptr;
    cText* m_note_line1 = nullptr;
    cText* m_note_line2 = nullptr;
    cPicture* m_hand = nullptr;
    cMusic m_win_sound;
    cMusic m_lose_sound;

    eFortuneState m_state = eFortuneIdle;
    float m_speed = 0;
    int m_price = 0;  // of the spin under way, taken when it is braked
    float m_brake_angle = 0;
    int m_sector = 0;                  // where the braked wheel comes to rest
    std::optional<sLevelCell> m_cell;  // none for the wheel of the map's button
    bool m_free_spin = false;
    eHelpStep m_help_step = eHelpStep::None;
};
