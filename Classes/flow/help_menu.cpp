/*
 * Builds the tutorial's pages from XML and shows or hides them by index, pausing the level's bar
 * while a page is up. The board decides which page comes when, and a press on Play goes back to it
 * to move to the next stop. The index of the page last shown is kept here, and both the turning of
 * the panel and the question whether the game must wait are answered from it. Hiding a page does
 * not reset that index.
 */
#include "flow/help_menu.h"

#include "board/board.h"
#include "flow/level.h"
#include "flow/select_troop.h"
#include "framework/screen_builder.h"

namespace {

constexpr int kHelpZ = 40;
constexpr int kTypeWaitsForPlay = 1;
// Near 4:3 the board stands further left, and a shadow that lights a part of it must follow.
constexpr Vec2 kShadowShiftAt4By3{-35, 0};
constexpr int kPageWithFixedShadow = 2;

// Needs `m_hud`, which exists only on the level side. Showing and hiding therefore get here only
// after a real page was found.
void pauseBar(bool paused) { cLevel::getInstance()->m_hud->setPauseShowAddMenu(paused); }

}  // namespace

cHelpMenu::cHelpMenu() {
    setZOrder(kHelpZ);
    setVisible(false);
}

bool cHelpMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    setName(path);
    m_hand = screen.picture("HelpHand", *this).hidden();
    for (const cXmlNode& page : screen.entries("HelpMenu")) m_pages.push_back(loadPage(page));
    return true;
}

sHelpMenuCell cHelpMenu::loadPage(const cXmlNode& element) {
    const cScreenBuilder screen(element);
    const auto optionalPicture = [&](const char* name, engine::Node& parent) -> cPicture* {
        if (!screen.has(name)) return nullptr;
        return screen.picture(name, parent).invisible();
    };
    sHelpMenuCell page{.shows_hand = element.get<bool>("HandHelpShow")};
    page.shadow = optionalPicture("Shadow", *this);
    page.menu = optionalPicture("Menu", *this);
    page.arrow = optionalPicture("Arrow", *this);
    // The button, icon and texts are children of the menu's sprite, so they turn with it in
    // `updateOrient()`. A page without a menu has none of them.
    if (page.menu) {
        engine::Node& panel = page.menu->sprite();
        if (screen.has("Play"))
            page.play = screen.button("Play", panel).hidden().onClick(ClickAnyWhere);
        page.icon = optionalPicture("Ico", panel);
        for (const char* name :
             {"big_name_txt", "line_1_txt", "line_2_txt", "line_3_txt", "line_4_txt"}) {
            if (screen.has(name)) page.texts.push_back(screen.text(name, panel).invisible());
        }
    }
    if (element.get<int>("Type") == kTypeWaitsForPlay) {
        // Without a button nothing could end the wait. `ShowMenu()` also relies on this: it uses
        // `play` unchecked when the flag is set.
        page.waits_for_play = page.play != nullptr;
        if (!page.play) element.warn("has no Play button to wait for");
    }
    return page;
}

// Turns `kNoPage` and indices past the end into null, which callers treat as a stop without a
// page.
const sHelpMenuCell* cHelpMenu::findPage(int page) const {
    return page >= 0 && page < pageCount() ? &m_pages[page] : nullptr;
}

void cHelpMenu::ShowMenu(int page) {
    m_current_page = page;
    // Done before the page is looked up, since the hand is a child of this layer and must be seen
    // even at a stop that has no page.
    setVisible(true);
    const sHelpMenuCell* const parts = findPage(page);
    if (!parts) return;

    for (cPicture* picture : {parts->arrow, parts->icon, parts->menu, parts->shadow}) {
        if (picture) picture->showPicture();
    }
    for (cText* text : parts->texts) text->setVisible(true);
    updateOrient(cLevel::getInstance()->layoutAngle());
    if (parts->shadow && isNearFourByThree() && page != kPageWithFixedShadow) {
        parts->shadow->sprite().setPosition(parts->shadow->lookPosition() + kShadowShiftAt4By3);
    }
    // On a page of another type a Play button stays hidden, even if the XML gives one.
    if (parts->waits_for_play) parts->play->showPicture();
    pauseBar(true);
}

void cHelpMenu::HideMenu(int page) {
    setVisible(false);
    const sHelpMenuCell* const parts = findPage(page);
    if (!parts) return;

    for (cPicture* picture : {parts->arrow, parts->icon, parts->menu, parts->shadow}) {
        if (picture) picture->hidePicture();
    }
    if (parts->play) parts->play->hidePicture();
    for (cText* text : parts->texts) text->setVisible(false);
    pauseBar(false);
}

// With no page shown yet, `HideMenu()` returns before it reaches the bar, so this works without a
// HUD.
void cHelpMenu::clear() {
    HideMenu(m_current_page);
    m_current_page = kNoPage;
}

void cHelpMenu::updateOrient(float angle) {
    const sHelpMenuCell* const parts = findPage(m_current_page);
    // The visibility is tested because `m_current_page` still names a page after it was hidden.
    if (isVisible() && parts && parts->menu) parts->menu->sprite().setRotation(angle);
}

bool cHelpMenu::chkShowHand(int page) const {
    const sHelpMenuCell* const parts = findPage(page);
    return !parts || parts->shows_hand;
}

bool cHelpMenu::chkPauseTurn() const {
    const sHelpMenuCell* const parts = findPage(m_current_page);
    return parts && parts->waits_for_play;
}

void cHelpMenu::ClickAnyWhere(const sClick&) {
    // `force` skips the comparison of cells, so the position given here has no effect. After the
    // last stop the board ignores the call.
    cBoard::getInstance()->changeTargetHelpHand({0, 0}, true);
}
