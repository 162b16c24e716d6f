// The side menu's list: three stops a world, beside a ruler that fills as the player advances.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/screen_builder.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"
#include "meta/world.h"

using namespace meta;

namespace {

// The indexes run on through the worlds, so this and the order of the entries in the screen file
// decide which world a stop belongs to.
constexpr int kEntriesPerWorld = 3;
constexpr int kLevelsPerEntry = 13;

constexpr float kEntrySpacing = 120;
constexpr float kIconX = 70;
constexpr float kLineX = 110;
constexpr float kMarkerX = 145;
constexpr float kRulerX = 195;
constexpr float kFillDrop = 3;
constexpr float kMarkerLift = 20;
constexpr float kUprightMargin = 80;
constexpr float kEndMarginShare = 0.6F;

// The frame's header, shadow and all, hides the top of the list.
constexpr float kHeaderDepth = 64;

// The list moves by a third of the finger's distance.
constexpr float kDragShare = 1.0F / 3;
constexpr float kFriction = 2;
constexpr float kSlowestSpeed = 1;

// first_y is the height of the first stop with the list unscrolled. lowest_offset is how far down
// the list may go, as a number that is zero or negative.
struct sListLayout {
    float first_y;
    float lowest_offset;
};

// Take a bar 700 high, a screen 600 by 900 that is not turned, and nine entries. Then top is 100 +
// 120 = 220 and base is 700 - 900 - 220 + 80 = -340. The travel is 1080 - 132 - 340 = 608, so the
// first stop is at -120 and the lowest offset is -608. A list with negative travel gets 0 and
// can't be scrolled by this limit.
sListLayout listLayout(float bar_height, std::size_t entry_count) {
    const Size screen = engine::view().visibleSize();
    const float top = std::trunc(bar_height - screen.width) + kEntrySpacing;
    const float base = cWorld::isTurned() ? 0 : bar_height - screen.height - top + kUprightMargin;
    const float length = static_cast<float>(entry_count) * kEntrySpacing;
    const float travel = std::trunc(length - std::trunc(top * kEndMarginShare) + base);
    return {top + base, std::min(-travel, 0.0F)};
}

// Index 4 gives 4 / 3 = 1. Entries beyond the last world's three are counted to that world.
int worldOfEntry(int index) { return std::min(index / kEntriesPerWorld, kWorldCount - 1); }

// Beyond the first world a stop also needs the stars of the world before its own.
bool isOpen(const sRightMapMenu& entry, int index) {
    const cProfile& player = profile();
    // For index 4 this is 0, so the stars of world 0 count. Indexes 0 to 2 give -1, which skips
    // the star test and keeps it from reading before the array.
    const int before = worldOfEntry(index) - 1;
    return player.Level >= entry.level &&
           (before < 0 || player.count_star_world[before] >= player.need_open_world[before]);
}

}  // namespace

// The four pictures loaded first stay hidden and serve as patterns, from which each entry gets its
// own copies inside the map panel.
void cMapRightMenu::constractIconList(const cScreenBuilder& screen) {
    const cPicture* const locked_look = screen.picture("ico_def", *this).hidden();
    const cPicture* const line_look = screen.picture("ico_def_line", *this).hidden();
    const cPicture* const ruler_look = screen.picture("leneyka_def", *this).hidden();
    const cPicture* const fill_look = screen.picture("leneyka_red", *this).hidden();

    engine::Node& panel = m_map_panel->sprite();
    const auto addCopy = [&panel](const cPicture* look) {
        cPicture* const copy = panel.addChild(cPicture::create());
        copy->setName(look->name());
        copy->setPicture(*look);
        copy->sprite().setVisible(true);
        return copy;
    };
    m_player_def = panel.addChild(cPicture::create());
    m_player_ico = panel.addChild(cPicture::create());
    m_player_def->setName("ruler_marker");

    for (const cXmlNode& element : screen.entries("ico_list")) {
        // Doubles as the icon's tag, by which ClickGoto finds the entry again, so m_entries must
        // keep its order.
        const int index = static_cast<int>(m_entries.size());
        m_entries.push_back({.level = element.get<int>("level"),
                             .goto_level = element.get<int>("goto"),
                             .icon = screen.picture(element, panel).tag(index).onClick(ClickGoto),
                             .locked_icon = addCopy(locked_look),
                             .ruler = addCopy(ruler_look),
                             .ruler_fill = addCopy(fill_look),
                             .line = addCopy(line_look)});
        m_entries.back().icon->setName(engine::concat("ico_", index + 1));
        m_entries.back().line->setZOrder(1);
    }
}

// Callers change m_list_offset and then call this, which first brings the offset back into its
// range and then places each entry from it.
void cMapRightMenu::UpdateShowMap() {
    const sListLayout layout = listLayout(m_bar->lookRect().height, m_entries.size());
    // It can always travel as far as its resting place.
    m_list_offset = std::clamp(m_list_offset, std::min(layout.lowest_offset, m_rest_offset), 0.0F);
    for (int index = 0; index < std::ssize(m_entries); ++index) {
        const float y = layout.first_y + kEntrySpacing * static_cast<float>(index);
        placeEntry(index, y + m_list_offset);
    }
}

// It comes to rest with the player's marker and stop below the header, and with no stop cut by the
// header's edge: the list moves down until each stop lies wholly above or below that edge.
void cMapRightMenu::restList() {
    m_list_speed = 0;
    // The boxes below must be measured with the list unscrolled, because drop counts from there.
    m_list_offset = 0;
    UpdateShowMap();
    if (m_entries.empty()) return;
    const auto top = [](const cPicture* picture) {
        const Rect box = picture->sprite().boundingBox();
        return box.y + box.height;
    };
    const float edge = m_bar->lookRect().height - kHeaderDepth;
    // Level 30 gives 30 / 13 = 2, the third stop. Past the end of the list the last stop is taken.
    const int reached =
        std::min(profile().Level / kLevelsPerEntry, static_cast<int>(m_entries.size()) - 1);
    float drop = std::max({top(m_player_def) - edge, top(m_entries[reached].icon) - edge, 0.0F});
    // With the edge at 500 and a drop of 20, an icon from 480 to 560 would lie at 460 to 540 and
    // be cut, so the drop grows to 60 and its top meets the edge. A larger drop can bring another
    // icon onto the edge, hence the new pass.
    for (bool is_cut = true; is_cut;) {
        is_cut = false;
        for (const sRightMapMenu& entry : m_entries) {
            const float bottom = entry.icon->sprite().boundingBox().y - drop;
            if (bottom >= edge || top(entry.icon) - drop <= edge) continue;
            drop = top(entry.icon) - edge;
            is_cut = true;
        }
    }
    // The resting place is stored before the update, or the clamp there could pull the list back
    // to lowest_offset.
    m_list_offset = m_rest_offset = -drop;
    UpdateShowMap();
}

void cMapRightMenu::placeEntry(int index, float y) {
    const sRightMapMenu& entry = m_entries[index];
    const bool is_open = isOpen(entry, index);
    entry.icon->sprite().setVisible(is_open);
    entry.icon->sprite().setPosition({kIconX, y});
    entry.locked_icon->sprite().setVisible(!is_open);
    entry.locked_icon->sprite().setPosition({kIconX, y});
    entry.line->sprite().setPosition({kLineX, y - kEntrySpacing / 2});
    entry.ruler->sprite().setPosition({kRulerX, y});

    // At level 30 the entry with index 2 has 30 - 26 = 4 levels won, and index 3 has -9, which
    // hides its fill and leaves the marker where an earlier entry put it.
    const int levels_won = profile().Level - index * kLevelsPerEntry;
    engine::Sprite& fill = entry.ruler_fill->sprite();
    fill.setVisible(levels_won >= 0);
    if (levels_won < 0) return;

    const float share = std::min(static_cast<float>(levels_won) / kLevelsPerEntry, 1.0F);
    // Read from the full ruler each time, so that the cut doesn't add up from call to call.
    Rect rect = entry.ruler->sprite().textureRect();
    // A shortened fill moves down by half the height it loses and a little more. With 4 of 13
    // levels and a ruler 100 high, that is 0.69 * 100 / 2 + 3, cut to 37.
    const float drop = share < 1 ? std::trunc((1 - share) * rect.height / 2 + kFillDrop) : 0;
    rect.height *= share;
    fill.setTextureRect(rect);
    fill.setPosition({kRulerX, y - drop});
    // The entries are placed in order, so the marker ends on the last that the player has reached.
    for (cPicture* const part : {m_player_def, m_player_ico}) {
        part->sprite().setPosition({kMarkerX, y - drop + rect.height * share / 2 + kMarkerLift});
    }
}

void cMapRightMenu::onTouchesBegan(engine::TouchEvent& touch) {
    m_touch_start = touch.location();
    // Summed up anew for each touch, so ClickGoto can tell a tap from the end of a drag.
    m_travel = {};
    m_list_speed = 0;
}

void cMapRightMenu::onTouchesMoved(engine::TouchEvent& touch) {
    // The stored point moves on even while the list is closed, so the first move after it opens
    // does not jump.
    const Vec2 move = touch.location() - std::exchange(m_touch_start, touch.location());
    if (!isVisible() || !isListOpen()) return;
    // The panel is turned with the player's view, so the finger's move is turned too before its
    // vertical part is used.
    const float distance = cWorld::playerView().fromScreen(move).y;
    m_travel += move;
    // Kept as the speed with which stepListInertia carries the list on in later frames.
    m_list_speed = distance * kDragShare;
    m_list_offset += m_list_speed;
    UpdateShowMap();
}

void cMapRightMenu::stepListInertia(float dt) {
    if (m_list_speed == 0 || !isListOpen()) return;
    // At 60 frames a second the factor is about 0.97. From a step of half a second it is 0, so a
    // slow frame can't reverse the list.
    m_list_speed *= std::max(1 - kFriction * dt, 0.0F);
    m_list_offset += m_list_speed;
    UpdateShowMap();
    if (std::abs(m_list_speed) < kSlowestSpeed) m_list_speed = 0;
}

void cMapRightMenu::ClickGoto(const sClick& click) {
    const cMapRightMenu& menu = *controller().m_side_menu;
    // A closed list can swing into sight while the device turns, under whatever is open.
    if (isDrag(menu.m_travel) || !menu.isListOpen()) return;
    click.sender.showPicture();

    const int index = click.sender.tag();
    if (const int world = worldOfEntry(index); world != profile().World) {
        profile().World = world;
        profile().openWorld(world);
        controller().runInWorldSinglePlayer();
        cLevel::runPauseWorld();
        // The menu is still open over the map after a change of world, so the counters have to
        // make room again.
        menu.clearCounters();
    }
    controller().m_world->glideTo(menu.m_entries[index].goto_level);
}
