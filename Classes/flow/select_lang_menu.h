#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/dialog.h"

class cButton;

/// The eight flags, over the title screen.
class cSelectLangMenu : public cDialog {
public:
    static std::unique_ptr<cSelectLangMenu> create() { return std::make_unique<cSelectLangMenu>(); }

    bool loadFromXML(const std::string& path);
    void ShowMenu();
    void HideMenu();
    /// Turns the panel, and keeps it where the player saw it over the title: in either landscape
    /// turn where its screen file puts it, in portrait in the middle of the screen. Does nothing
    /// while the menu is hidden.
    void updateOrient(float angle);

    /// The flag of the profile's language; the English one for a language that has none.
    const cPicture& getCurentFlag() const;

private:
    static void ClickFlag(const sClick& click);
    static void ClickExit(const sClick& click);

    std::vector<cPicture*> m_flags;  // each tagged with its language slot
    cButton* m_exit = nullptr;
};
