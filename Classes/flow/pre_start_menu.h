#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "flow/level_cell.h"
#include "framework/dialog.h"

class cButton;
class cText;

/// The dialog between the choice of a level and its start.
class cPreStartMenu : public cDialog {
public:
    static std::unique_ptr<cPreStartMenu> create() { return std::make_unique<cPreStartMenu>(); }

    bool loadFromXML(const std::string& path);
    /// Shows the dialog, unless another menu is due first. The map must be paused. `skipOffers`
    /// passes over the level's chest and wheel.
    void ShowMenu(const sLevelCell& cell, bool skipOffers);
    void HideMenu();

private:
    static void ClickPlay(const sClick& click);
    static void ClickExit(const sClick& click);

    void showDialog(const sLevelCell& cell);
    void loadStartFromXML(const std::string& level_path);

    cButton* m_play = nullptr;
    cButton* m_exit = nullptr;
    cText* m_level_numbers = nullptr;
    std::array<cPicture*, 3> m_stars{};
    std::array<cPicture*, 7> m_bonus_places{};
    std::vector<cPicture*> m_bonus_looks;  // by `eBonusType`
    sLevelCell m_cell;                     // that Play starts
};
