/*
 * Declares a dialog that is loaded from a screen file, shown for one level cell, and answered
 * through two page buttons or an exit button.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "flow/level_cell.h"
#include "framework/dialog.h"
#include "framework/settings.h"

// Just a pointer to it is held here, so the full type isn't needed.
class cButton;

/// The invitation to visit the game's social pages, met now and then on the way to a level.
class cLikeMenu : public cDialog {
public:
    static std::unique_ptr<cLikeMenu> create() { return std::make_unique<cLikeMenu>(); }

    bool loadFromXML(const std::string& path);
    void ShowMenu(const sLevelCell& record);
    void HideMenu();

private:
    // The handlers are static and get no `this`, so they have to find the open menu some other
    // way.
    static void ClickFaceBook(const sClick& click);
    static void ClickTwitter(const sClick& click);
    static void ClickExit(const sClick& click);

    void visit(cPicture& button, eSetting page);
    void showThanks(bool thanked);

    cButton* m_facebook_button = nullptr;
    cButton* m_twitter_button = nullptr;
    cButton* m_exit_button = nullptr;
    cText* m_line1_text = nullptr;
    cText* m_line2_text = nullptr;
    cText* m_thanks_text = nullptr;
    std::optional<sLevelCell> m_record;
};
