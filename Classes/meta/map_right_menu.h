#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/picture.h"

class cButton;
class cScreenBuilder;

enum eRightMenuState {
    eRightMenuClosed,
    eRightMenuOpen,
    eRightMenuOpening,
    eRightMenuClosing,
};

enum eRightMenuPanel {
    eRightMenuOptions,
    eRightMenuMap,
};

/// One stop of the progress list.
struct sRightMapMenu {
    int level = 0;       ///< the global level from which it is open
    int goto_level = 0;  ///< where in its world a tap takes the map
    cPicture* icon = nullptr;
    cPicture* locked_icon = nullptr;
    cPicture* ruler = nullptr;
    cPicture* ruler_fill = nullptr;
    cPicture* line = nullptr;
};

/// The map's side menu: two tabs that slide in the options or the list of the player's progress.
/// The list is in map_right_menu_list.cpp.
class cMapRightMenu : public engine::Layer {
public:
    static std::unique_ptr<cMapRightMenu> create() { return std::make_unique<cMapRightMenu>(); }

    cMapRightMenu();

    bool loadFromXML(const std::string& path);
    void ShowMenu();
    void HideMenu();
    /// Switch the two tabs off and on, and take them away and back.
    void setPauseWorld() { setTabsActive(false); }
    void setUnPauseWorld() { setTabsActive(true); }
    void updateOrient(float angle);

    void update(float dt) override;
    void onTouchesBegan(engine::TouchEvent& touch) override;
    void onTouchesMoved(engine::TouchEvent& touch) override;

    /// The way back to the title. The controller gives it its callback.
    cPicture* m_ico_exit = nullptr;

private:
    static constexpr float kSlideDuration = 0.2F;

    static void ClickOptions(const sClick& click);
    static void ClickMap(const sClick& click);
    static void ClickSound(const sClick& click);
    static void ClickMusic(const sClick& click);
    static void ClickGoto(const sClick& click);

    void setTabsActive(bool on);
    void pressTab(eRightMenuPanel panel);
    void showOptions();
    void showMap();
    void showSwitches();
    void stepSlide(float dt);
    bool isOut() const { return m_state == eRightMenuOpening || m_state == eRightMenuOpen; }
    void placePanels();
    /// `share_in` is 0 when closed and 1 when open.
    Vec2 panelPlace(float share_in) const;
    /// The map's counters that the open menu would cover step aside while it is out.
    void clearCounters() const;

    void constractIconList(const cScreenBuilder& screen);
    bool isListOpen() const { return m_state == eRightMenuOpen && m_panel == eRightMenuMap; }
    void stepListInertia(float dt);
    void UpdateShowMap();
    void restList();
    void placeEntry(int index, float y);

    eRightMenuState m_state = eRightMenuClosed;
    eRightMenuPanel m_panel = eRightMenuOptions;
    float m_slide_time = kSlideDuration;

    cPicture* m_bar = nullptr;
    cButton* m_options_tab = nullptr;
    cButton* m_map_tab = nullptr;
    cPicture* m_ico_options = nullptr;
    cPicture* m_ico_map = nullptr;
    bool m_tabs_out = false;

    cPicture* m_options_panel = nullptr;
    cText* m_options_title = nullptr;
    cPicture* m_ico_sound = nullptr;
    cPicture* m_ico_music = nullptr;

    cPicture* m_map_panel = nullptr;
    cText* m_map_title = nullptr;
    cPicture* m_player_def = nullptr;
    cPicture* m_player_ico = nullptr;
    std::vector<sRightMapMenu> m_entries;
    Vec2 m_touch_start;
    Vec2 m_travel;
    float m_list_offset = 0;
    float m_rest_offset = 0;
    float m_list_speed = 0;  // in units a frame
};
