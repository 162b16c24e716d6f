#pragma once

#include <array>
#include <memory>
#include <vector>

#include "flow/level_cell.h"
#include "flow/level_status.h"
#include "framework/picture.h"

class cButton;
class cScreenBuilder;

enum eWorldObjectType {
    eWorldObjectFrames = 3,   ///< a touch shows its next frame
    eWorldObjectSpinner = 4,  ///< turns for ever, and faster after a touch
    eWorldObjectBlink = 5,    ///< a touch makes it vanish or come back
};

/// A level as the map shows it. The pictures last as long as the map, and so does the record, of
/// which a menu keeps a copy instead.
struct sWorldCell {
    sLevelCell record;
    Vec2 position;
    cPicture* button = nullptr;
    cPicture* stars_picture = nullptr;
    cPicture* icon = nullptr;  ///< of the chest or the wheel
};

struct sWorldLine {
    Vec2 position;
    cPicture* picture = nullptr;
};

/// A decoration. A spinner keeps its speed in the picture's look rotation.
struct sWorldObject {
    Vec2 position;
    int type = 0;  ///< an `eWorldObjectType`, or anything else for a plain one
    cPicture* picture = nullptr;
};

/// The screen as the player sees it, upright however the device is held.
struct sPlayerView {
    float degrees = 0;  ///< its turn on the screen
    Size size;
    engine::Affine to_screen;

    /// A move on the screen, along the player's right and up.
    Vec2 fromScreen(Vec2 move) const;
};

/// The map of one world: its levels, the player's marker, the portal and the counters.
///
/// The methods are in world.cpp (building, showing, pausing), world_layout.cpp (turning and
/// scrolling), world_marker.cpp and world_hud.cpp.
class cWorld : public cPicture {
public:
    static std::unique_ptr<cWorld> create() { return std::make_unique<cWorld>(); }

    /// Whether the device is held in portrait, where the map is turned and enlarged.
    static bool isTurned();
    /// The player's view, the interface standing as it now does. The map and its side menu are
    /// laid out in it.
    static sPlayerView playerView();

    cWorld();

    /// Both take the world's number, counted from 1, and run once, in this order. Each level
    /// button gets `on_level_click`, and as user data its `sWorldCell`, which lasts as long as the
    /// map.
    using cPicture::loadXML;
    bool loadXML(int world_number);
    void ConstructLevel(int world_number, ClickCallback on_level_click);

    void ShowMenu();
    void HideMenu();
    /// A paused map takes no touches. Its clocks and its marker go on.
    void setPauseWorld() { setPaused(true); }
    void setUnPauseWorld() { setPaused(false); }
    bool isPaused() const { return m_paused; }

    /// Lays the map out for the way the interface is laid out (`cLevel::layoutOrient`).
    void updateOrient(float angle);
    eOrientDisplayDevice laidOutFor() const { return m_laid_out_for; }
    /// Swings the map as laid out about the middle of the screen, as one picture.
    void swing(float degrees);
    void updateWorldPos();
    /// 0 shows the map's left end, and less shows more of the right.
    float scroll() const { return m_scroll; }
    /// Jumps to the player's level. It shows with the next layout.
    void set_focus_profile();
    /// Jumps, or glides, until that level of the world stands where the first one starts.
    void set_focus_map(int level);
    void glideTo(int level);
    /// Walks the marker to the newest open level and then opens its start dialog.
    void set_move_profile();

    /// Mark the chest or the wheel as used in a menu's copy of a record and, when the level is one
    /// of this map's, in the map's own.
    void updateSunduk(sLevelCell& record);
    void updateFortune(sLevelCell& record);
    /// The counters that these parts of the screen would cover step aside, and the others come
    /// back.
    void clearCountersFrom(const std::vector<Rect>& areas);
    /// The hint points at the wheel's button, which then works although the map is paused.
    void showWheelHint();
    void hideWheelHint();

    void update(float dt) override;
    void onTouchesBegan(engine::TouchEvent& touch) override;
    void onTouchesMoved(engine::TouchEvent& touch) override;
    void onTouchesEnded(engine::TouchEvent& touch) override;

private:
    static void clickOnObject(const sClick& click);
    static void clickOnHeart(const sClick& click);
    static void clickOnStar(const sClick& click);
    static void clickOnGold(const sClick& click);
    static void clickOnSunduk(const sClick& click);
    static void clickOnFortune(const sClick& click);

    void loadScenery(const cScreenBuilder& screen);
    void buildCell(sWorldCell& cell, ClickCallback on_click);
    void markUsed(sLevelCell& record, bool sLevelCell::*enabled, bool sLevelCell::*used);
    void setPaused(bool paused);
    void setTappable(bool on);
    void updateWorldObject(float dt);

    void reScaleOrient(float scale);
    const sWorldCell& cellAt(int level) const;
    float clampedScroll(float scroll) const;
    float scrollToLevel(int level) const;
    Vec2 scrollShift() const;
    void scrollBy(float distance);
    void stepGlide(float dt);
    void stepInertia(float dt);

    void placeMarker();
    void moveMarkerTo(Vec2 map_point);
    void move_profile(float dt);

    void loadHud(const cScreenBuilder& screen);
    std::array<cButton*, 5> hudButtons() const;
    void showHud();
    void placeHud();
    void refreshHud();

    cPicture* m_level_look = nullptr;
    cPicture* m_stars_look = nullptr;
    cPicture* m_chest_look = nullptr;
    cPicture* m_wheel_look = nullptr;
    int m_world = 0;  ///< counted from 0
    std::array<sWorldCell, kLevelsPerWorld> m_cells;
    std::vector<sWorldLine> m_lines;
    std::vector<sWorldObject> m_objects;
    cPicture* m_portal = nullptr;
    cPicture* m_whirl = nullptr;
    bool m_paused = false;

    cPicture* m_player_def = nullptr;
    cPicture* m_player_ico = nullptr;
    cPicture* m_ring = nullptr;
    bool m_walking = false;
    float m_walk_t = 0;

    cButton* m_heart_button = nullptr;
    cButton* m_gold_button = nullptr;
    cButton* m_star_button = nullptr;
    cButton* m_chest_button = nullptr;
    cButton* m_wheel_button = nullptr;
    cText* m_life_time = nullptr;
    cPicture* m_chest_ready = nullptr;
    cPicture* m_hint_shadow = nullptr;
    cPicture* m_hint_hand = nullptr;
    std::array<bool, 5> m_counter_aside{};
    float m_hud_tick = 0;

    bool m_turned = false;
    eOrientDisplayDevice m_laid_out_for = eOrientUpright;
    float m_icon_scale = 1;
    float m_limit_upright;
    float m_limit_turned;
    float m_scroll = 0;
    Vec2 m_touch_start;
    Vec2 m_travel;
    float m_inertia_time = 0;
    float m_inertia_speed = 0;
    bool m_focus_on = false;
    float m_focus_target = 0;
};
