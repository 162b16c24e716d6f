#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "flow/count_up.h"
#include "framework/music.h"
#include "framework/picture.h"

class cButton;
class cText;

/// The menu that ends a level, with four faces: the win, the second-chance offer, the loss, and the
/// screen for leaving.
class cMenuGameOver : public cPicture {
public:
    static std::unique_ptr<cMenuGameOver> create() { return std::make_unique<cMenuGameOver>(); }

    bool loadFromXML(const std::string& path);
    /// Shows the face that fits the result. A win has been kept by then (`cLevel::winLevel`): its
    /// face only shows the score.
    void ShowMenu(bool won);
    void showTryWinMenu();
    void showGotoMainMenu();
    void HideMenu();
    /// Does nothing while the menu is invisible.
    void updateOrient(float angle);
    void update(float dt) override;

    /// Adds to the score of a win that is on show, and saves; at any other time it does nothing.
    void addWinPoints(int points);

    // The controller hooks these three.
    cButton* m_restart = nullptr;
    cButton* m_next = nullptr;
    cButton* m_goto_map = nullptr;

private:
    static void ClickShowRemoveBrakkel(const sClick& click);
    static void ClickShowDieMenu(const sClick& click);

    void showWinMenu();
    void showDieMenu();
    void showFace(const cPicture& look, const cMusic& sound);
    void clearFace();

    cPicture* m_win_look = nullptr;
    cPicture* m_die_look = nullptr;
    cPicture* m_try_look = nullptr;
    cPicture* m_shadow = nullptr;
    cPicture* m_light = nullptr;
    std::array<cPicture*, 3> m_stars{};
    cPicture* m_ribbon = nullptr;
    cText* m_total_text = nullptr;
    cText* m_title = nullptr;
    std::array<cText*, 4> m_offer_lines{};
    cButton* m_buy = nullptr;
    cButton* m_exit = nullptr;
    cMusic m_win_sound;
    cMusic m_try_sound;
    cMusic m_lose_sound;

    std::optional<cCountUp> m_count_up;  // while the win is on show
};
