#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/singleton.h"

class cButton;
class cPicture;
class cText;
class cXmlNode;
struct sClick;

/// One page of the tutorial. Any of its parts may be missing.
struct sHelpMenuCell {
    bool waits_for_play = false;
    bool shows_hand = false;
    cButton* play = nullptr;
    cPicture* shadow = nullptr;
    cPicture* menu = nullptr;
    cPicture* arrow = nullptr;
    cPicture* icon = nullptr;
    std::vector<cText*> texts;
};

/// The tutorial's pages and its pointing hand, both driven by the board. A page that does not
/// exist counts as `kNoPage`.
class cHelpMenu : public engine::Layer, public cSingleton<cHelpMenu> {
public:
    static constexpr int kNoPage = -1;

    static std::unique_ptr<cHelpMenu> create() { return std::make_unique<cHelpMenu>(); }

    cHelpMenu();

    bool loadFromXML(const std::string& path);
    void ShowMenu(int page);
    void HideMenu(int page);
    /// Closes whatever an earlier level left open.
    void clear();
    void updateOrient(float angle);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    bool chkShowHand(int page) const;
    /// Whether the current page holds the game until its Play button is pressed.
    bool chkPauseTurn() const;
    cPicture& hand() const { return *m_hand; }

private:
    static void ClickAnyWhere(const sClick& click);

    sHelpMenuCell loadPage(const cXmlNode& element);
    const sHelpMenuCell* findPage(int page) const;

    std::vector<sHelpMenuCell> m_pages;
    int m_current_page = kNoPage;
    cPicture* m_hand = nullptr;
};
