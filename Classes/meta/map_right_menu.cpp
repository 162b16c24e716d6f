/*
 * Builds the map's side menu and runs its slide, tabs and switches. A tab press goes to pressTab,
 * which picks the panel and, to open or close, sets the state and restarts the slide clock. From
 * then on update advances the clock, and placePanels turns it into one position shared by the bar
 * and both panels. When a closing slide ends, the map is given back to the player. loadFromXML
 * must run first, because the other methods use its pictures without a check.
 */
#include "meta/map_right_menu.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/music_control.h"
#include "framework/screen_builder.h"
#include "meta/shortcuts.h"
#include "meta/world.h"

using namespace meta;

namespace {

constexpr int kZOrder = 500;
// Caps the frame time that update hands on. Even a step of 0.9 s ends a slide of 0.2 s at once.
constexpr float kLongestStep = 0.9F;
constexpr int kOnFrame = 0;
constexpr int kOffFrame = 1;

// The click handlers are static, so they reach the menu through the controller, whose m_side_menu
// must be set by then.
cMapRightMenu& sideMenu() { return *controller().m_side_menu; }

}  // namespace

cMapRightMenu::cMapRightMenu() { setZOrder(kZOrder); }

bool cMapRightMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    setName(path);
    m_bar = screen.picture("Menu_up", *this).hidden();
    m_options_panel = screen.picture("Menu_down_opt", *this).hidden();
    m_map_panel = screen.picture("Menu_down_map", *this).hidden();

    // The icons are children of the panel's sprite, and the tabs of the bar's, so placePanels has
    // to move just the bar and the two panels.
    engine::Node& options = m_options_panel->sprite();
    m_ico_sound = screen.picture("ico_sound", options).hidden().onPress(ClickSound);
    m_ico_music = screen.picture("ico_music", options).hidden().onPress(ClickMusic);
    m_ico_exit = screen.picture("ico_exit", options).hidden();

    engine::Node& bar = m_bar->sprite();
    m_options_tab = screen.button("Podlojka_options", bar).hidden().onClick(ClickOptions);
    m_map_tab = screen.button("Podlojka_map", bar).hidden().onClick(ClickMap);
    m_ico_options = screen.picture("ico_options", bar).hidden();
    m_ico_map = screen.picture("ico_map", bar).hidden();
    m_options_title = screen.text("txt_menu_up_opt", bar).invisible();
    m_map_title = screen.text("txt_menu_up_map", bar).invisible();

    // Needs m_map_panel, to which it adds the list, and creates the two player pictures that
    // ShowMenu dresses.
    constractIconList(screen);
    scheduleUpdate();
    return true;
}

void cMapRightMenu::ShowMenu() {
    setVisible(true);
    m_bar->showPicture();
    // setTabsActive leaves early when this flag already matches. Left true from an earlier visit,
    // it would keep setUnPauseWorld below from showing the tabs.
    m_tabs_out = false;
    m_player_def->setPicture(*profile().m_player_def);
    m_player_ico->setPicture(*profile().m_player_ico);
    for (cPicture* const part : {m_player_def, m_player_ico}) part->showPicture();
    UpdateShowMap();
    listenToTouches();
    setUnPauseWorld();
}

// Closed at once: a slide left to end on the next visit would free the map under a new menu.
void cMapRightMenu::HideMenu() {
    m_state = eRightMenuClosed;
    // A full slide time in the closed state gives progress 1 and a share of 1 - 1 = 0, so
    // placePanels puts everything outside the view.
    m_slide_time = kSlideDuration;
    placePanels();
    setVisible(false);
    for (cPicture* const part : {m_bar, m_options_panel, m_map_panel}) part->hidePicture();
    for (cText* const title : {m_options_title, m_map_title}) title->setVisible(false);
}

// Out of reach under a menu that holds the map, they also stand aside, or a close button that
// comes beside them could be taken for one of them.
void cMapRightMenu::setTabsActive(bool on) {
    for (cButton* const tab : {m_map_tab, m_options_tab}) tab->activate_action(on);
    if (on == m_tabs_out) return;
    m_tabs_out = on;
    for (cPicture* const part :
         std::initializer_list<cPicture*>{m_map_tab, m_options_tab, m_ico_map, m_ico_options}) {
        on ? part->showPicture() : part->hidePicture();
    }
}

// Also while hidden: the device may be turned on the title.
void cMapRightMenu::updateOrient(float /*angle*/) {
    for (cPicture* const part : {m_bar, m_options_panel, m_map_panel}) {
        part->sprite().setRotation(cWorld::playerView().degrees);
    }
    placePanels();
    // With the map panel chosen the list goes back to its resting place, which drops any
    // scrolling. Otherwise the entries are just placed again.
    m_panel == eRightMenuMap ? restList() : UpdateShowMap();
    if (isOut()) clearCounters();
}

void cMapRightMenu::update(float dt) {
    if (!isVisible()) return;
    dt = std::min(dt, kLongestStep);
    stepListInertia(dt);
    stepSlide(dt);
}

void cMapRightMenu::stepSlide(float dt) {
    if (m_state == eRightMenuOpen || m_state == eRightMenuClosed) return;
    m_slide_time += dt;
    placePanels();
    if (m_slide_time <= kSlideDuration) return;
    m_state = m_state == eRightMenuOpening ? eRightMenuOpen : eRightMenuClosed;
    if (m_state != eRightMenuClosed) return;
    // Reached when a closing slide has ended. isOut() is false by now, so the map gets an empty
    // list of areas.
    clearCounters();
    resumeMap();
}

void cMapRightMenu::placePanels() {
    // Both directions share one clock that counts up: 0.05 s into a slide progress is 0.25, so the
    // share is 0.25 when opening and 0.75 when closing.
    const float progress = std::min(m_slide_time / kSlideDuration, 1.0F);
    const Vec2 place = panelPlace(isOut() ? progress : 1 - progress);
    for (cPicture* const part : {m_bar, m_options_panel, m_map_panel}) {
        part->sprite().setPosition(place);
    }
}

// They come in from beyond the right edge of the player's view, at its top.
Vec2 cMapRightMenu::panelPlace(float share_in) const {
    // With a view 1000 wide and a bar 200 wide, x is 1100 at share 0 and 900 at share 1. For a
    // centred sprite that is just past the right edge, and flush with it.
    const Size bar = m_bar->lookRect().size();
    const sPlayerView view = cWorld::playerView();
    return view.to_screen.apply(
        {view.size.width + bar.width * (0.5F - share_in), view.size.height - bar.height / 2});
}

// Or the tabs, which hang beside the open menu, would cover some, and in portrait the menu too.
void cMapRightMenu::clearCounters() const {
    cWorld* const map = controller().m_world;
    if (!map) return;
    std::vector<Rect> areas;
    if (isOut()) {
        // The bar may still be on its way in, so the areas are measured where it is now and
        // shifted by the distance left to its open place.
        const Vec2 travel = panelPlace(1) - m_bar->sprite().position();
        for (const cPicture* const part :
             std::initializer_list<const cPicture*>{m_bar, m_options_tab, m_map_tab}) {
            const Rect drawn = part->sprite().transformToScene().bounds(part->sprite().size());
            areas.push_back({drawn.x + travel.x, drawn.y + travel.y, drawn.width, drawn.height});
        }
    }
    map->clearCountersFrom(areas);
}

void cMapRightMenu::pressTab(eRightMenuPanel panel) {
    // Comes before the checks, so the press that closes the menu pauses too. stepSlide resumes the
    // map once the closing has ended.
    cLevel::pauseWorldForMenu();
    if (m_state == eRightMenuOpening || m_state == eRightMenuClosing) return;
    // A second press on the tab of the panel in view closes the menu. The other tab falls through
    // and swaps the panels with no new slide.
    if (m_state == eRightMenuOpen && m_panel == panel) {
        m_state = eRightMenuClosing;
        m_slide_time = 0;
        return;
    }
    if (m_state == eRightMenuClosed) {
        m_state = eRightMenuOpening;
        m_slide_time = 0;
        // The state must already be opening here, since clearCounters asks isOut() whether there
        // is anything to make room for.
        clearCounters();
    }
    m_panel = panel;
    m_options_title->setVisible(panel == eRightMenuOptions);
    m_map_title->setVisible(panel == eRightMenuMap);
    panel == eRightMenuOptions ? showOptions() : showMap();
}

void cMapRightMenu::showOptions() {
    m_map_panel->hidePicture();
    for (cPicture* const part : {m_options_panel, m_ico_sound, m_ico_music, m_ico_exit}) {
        part->showPicture();
    }
    showSwitches();
}

void cMapRightMenu::showMap() {
    m_options_panel->hidePicture();
    m_map_panel->showPicture();
    restList();
}

void cMapRightMenu::showSwitches() {
    const cMusicControl& switches = *cMusicControl::getInstance();
    m_ico_sound->setPictureFrame(switches.isSoundPlayEnable() ? kOnFrame : kOffFrame);
    m_ico_music->setPictureFrame(switches.isMusicPlayEnable() ? kOnFrame : kOffFrame);
}

void cMapRightMenu::ClickOptions(const sClick&) { sideMenu().pressTab(eRightMenuOptions); }

void cMapRightMenu::ClickMap(const sClick&) { sideMenu().pressTab(eRightMenuMap); }

void cMapRightMenu::ClickSound(const sClick& click) {
    click.touch.stopPropagation();
    cMusicControl::getInstance()->setSoundMute();
    // Has to follow the toggle, as the icons' frames are read back from the music control.
    sideMenu().showSwitches();
}

void cMapRightMenu::ClickMusic(const sClick& click) {
    click.touch.stopPropagation();
    cMusicControl::getInstance()->setMusicMute();
    sideMenu().showSwitches();
}
