/*
 * Builds the map of one world from its XML file and the player's level records, then shows, pauses
 * and animates it. loadXML must come before ConstructLevel, which copies the looks loaded there
 * into the buttons, stars and icons of the levels. The cells, lines and objects filled in this way
 * are what showing, pausing and the frame update walk through. Pausing turns taps off and stops
 * the inertia, while the scenery goes on moving.
 */
#include "meta/world.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "flow/main_menu.h"
#include "framework/screen_builder.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"

using namespace meta;

namespace {

constexpr int kCellZOrder = 600;
// A chest or a wheel stands close beside its level, and is tucked behind it, so that it never hides
// the level's number.
constexpr int kBehindItsButton = -1;
// Added to the position in a level's record: (200, 300) there becomes (200, 235) on the map.
constexpr Vec2 kRecordToMap{0, -65};
constexpr Vec2 kStarsOnButton{16, 30};
constexpr int kOpenFrame = 0;
constexpr int kLockedFrame = 1;

constexpr float kHudRefreshTime = 1;
// In degrees a second.
constexpr float kRingSpeed = 87;
// Negative, so that the portal turns against the whirl around it.
constexpr float kPortalSpeed = -27;

// A spinner's speed is kept in units of 5 degrees a second. A touch sets 100 units, or 500 degrees
// a second, and friction takes off 5 units a second, so it needs (100 - 2) / 5 = 19.6 seconds to
// fall back to the idle 10 degrees a second.
constexpr float kSpinnerDegreesPerUnit = 5;
constexpr float kSpinnerKick = 100;
constexpr float kSpinnerFriction = 5;
constexpr float kSpinnerIdleSpeed = 2;

void readRecord(sWorldCell& shown, const cXmlNode& record) {
    sLevelCell& cell = shown.record;
    record.getAtribute(cell.chest_enabled, "Sunduk_enable");
    record.getAtribute(cell.chest_size, "Sunduk_max_bonus");
    record.getAtribute(cell.chest_opened, "Sunduk_open");
    record.getAtribute(cell.wheel_enabled, "Fortune_enable");
    record.getAtribute(cell.wheel_size, "Fortune_max_bonus");
    record.getAtribute(cell.wheel_used, "Fortune_open");
    record.getAtribute(cell.level_path, "levelpath");
    record.getAtribute(cell.open, "status");
    record.getAtribute(cell.star_count, "star_count");
    shown.position = record.get<Vec2>("Pos") + kRecordToMap;
}

// Makes a separate picture from a look, so that many levels can share one loaded look and still
// have their own frame, position and name.
cPicture* addCellPicture(engine::Node& parent, const cPicture& look, int z_order) {
    cPicture* const picture = parent.addChild(cPicture::create());
    picture->setName(look.name());
    picture->setPicture(look);
    picture->showPicture();
    picture->setZOrder(z_order);
    return picture;
}

// Hides the borrower after the new look is set, so it stays out of sight until something shows it.
void lendLook(cPicture& borrower, const cPicture& look) {
    borrower.setPicture(look);
    borrower.hidePicture();
}

}  // namespace

bool cWorld::loadXML(int world_number) {
    const cScreenBuilder screen(engine::concat("levels/world_", world_number, ".xml"));
    screen.loadPanel(*this);
    // These four looks stay invisible and serve as patterns: buildCell copies them for the levels.
    m_level_look = screen.picture("levels", *this).invisible();
    m_chest_look = screen.picture("Sunduk_levels", *this).invisible();
    m_wheel_look = screen.picture("Fortune_levels", *this).invisible();
    m_stars_look = screen.picture("stars", *this).invisible();
    loadHud(screen);
    loadScenery(screen);
    m_player_def = screen.picture("player_def", *this);
    m_ring = screen.picture("level_active", *this);
    m_player_ico = screen.picture("player_ico", *this);
    m_whirl = screen.picture("teleport_whirpl", *this);
    m_portal = screen.picture("teleport", *this).onClick(cLevel::ClickTeleport);
    return true;
}

void cWorld::loadScenery(const cScreenBuilder& screen) {
    for (cPicture* const line : screen.templates("Lines", *this)) {
        m_lines.push_back({line->position(), line});
    }
    for (const cXmlNode& entry : screen.entries("Object")) {
        // The tag is the index the object is about to get in m_objects, and clickOnObject finds
        // the type by it. Reordering or removing entries later would break that link.
        const int index = static_cast<int>(m_objects.size());
        cPicture* const picture =
            screen.picture(entry, *this).invisible().tag(index).onPress(clickOnObject);
        m_objects.push_back({picture->lookPosition(), entry.get<int>("Type"), picture});
    }
}

void cWorld::ConstructLevel(int world_number, ClickCallback on_level_click) {
    // The caller counts worlds from 1, as the file names do, but the records and the profile count
    // from 0.
    m_world = world_number - 1;
    for (int level = 0; level < kLevelsPerWorld; ++level) {
        sLevelCell& record = m_cells[level].record;
        record.world = m_world;
        record.level = level;
        // The level's number across the worlds, to compare with profile().Level. With 20 levels in
        // a world, level 3 of world 1, both counted from 0, would be 23.
        record.global = m_world * kLevelsPerWorld + level;
        // By its name, as the start dialog and the win take it.
        readRecord(m_cells[level], profile().levelRecord(m_world, level));
        buildCell(m_cells[level], on_level_click);
    }
    lendLook(*profile().m_player_def, *m_player_def);
    lendLook(*profile().m_player_ico, *m_player_ico);
}

void cWorld::buildCell(sWorldCell& cell, ClickCallback on_click) {
    const sLevelCell& record = cell.record;
    cell.button = addCellPicture(*this, *m_level_look, kCellZOrder);
    cell.button->setName(engine::concat("level_", record.level + 1));
    cell.button->setCaption(record.level + 1);
    // The address stays good because m_cells is an array inside the map and never moves its
    // elements, as a growing vector would.
    cell.button->setUserData(&cell);
    cell.button->setClickUpDownMoveCancell(on_click, ePictureClickUp);

    cell.stars_picture = addCellPicture(cell.button->sprite(), *m_stars_look, kCellZOrder);
    cell.stars_picture->setPosition(kStarsOnButton);
    cell.stars_picture->setPictureFrame(record.open ? record.star_count : 0);

    // A level with both gets the chest's icon. With neither, icon stays null, which markUsed has
    // to check.
    if (record.chest_enabled || record.wheel_enabled) {
        const cPicture& look = record.chest_enabled ? *m_chest_look : *m_wheel_look;
        cell.icon = addCellPicture(*cell.button, look, kBehindItsButton);
    }
}

void cWorld::ShowMenu() {
    showPicture();
    controller().m_side_menu->ShowMenu();
    showHud();
    m_portal->showPicture();
    m_whirl->showPicture();
    for (const sWorldCell& cell : m_cells) {
        // Openness is worked out anew from the profile, as the player may have advanced since the
        // records were read. With Level at 23, the levels up to global number 23 are open.
        const bool is_open = profile().Level >= cell.record.global;
        cell.stars_picture->showPicture();
        cell.button->showPicture();
        cell.button->setPictureFrame(is_open ? kOpenFrame : kLockedFrame);
        if (is_open) cell.stars_picture->setPictureFrame(cell.record.star_count);
    }
    for (const sWorldLine& line : m_lines) line.picture->showPicture();
    for (const sWorldObject& object : m_objects) object.picture->showPicture();
    updateWorldPos();
    setTouchEnabled(true);
    // Comes last, as it makes the buttons shown above tappable and brings the counters up to date.
    setPaused(false);
}

void cWorld::HideMenu() {
    controller().m_main_menu->playMusic();
    // Set directly, since setPaused would also go through the buttons of a map that is being
    // hidden. The next ShowMenu switches their taps back on.
    m_paused = true;
    hidePicture();
    controller().m_side_menu->HideMenu();
}

void cWorld::setPaused(bool paused) {
    m_paused = paused;
    setTappable(!paused);
    // A menu may have changed any of the counters.
    if (!paused) refreshHud();
}

// Serves pausing and also dragging: the touch handlers turn taps off during a drag and on again
// when the finger lifts.
void cWorld::setTappable(bool on) {
    for (cButton* const button : hudButtons()) button->activate_action(on);
    m_portal->activate_action(on);
    for (const sWorldCell& cell : m_cells) cell.button->activate_action(on);
    for (const sWorldObject& object : m_objects) object.picture->activate_action(on);
}

void cWorld::updateSunduk(sLevelCell& record) {
    markUsed(record, &sLevelCell::chest_enabled, &sLevelCell::chest_opened);
}

void cWorld::updateFortune(sLevelCell& record) {
    markUsed(record, &sLevelCell::wheel_enabled, &sLevelCell::wheel_used);
}

// The menu may have been opened on the map of another world, since rebuilt as this one.
void cWorld::markUsed(sLevelCell& record, bool sLevelCell::*enabled, bool sLevelCell::*used) {
    record.*enabled = false;
    record.*used = true;
    // The caller's record is marked before this test, so a menu's copy is right even when its
    // world is not the one on the map.
    if (record.world != m_world) return;
    sWorldCell& own = m_cells.at(record.level);
    own.record.*enabled = false;
    own.record.*used = true;
    if (own.icon) own.icon->hidePicture();
}

void cWorld::update(float dt) {
    // After a long stall, one frame would otherwise carry the marker, the glide and the spinners
    // too far at once.
    dt = std::min(dt, kLongestStep);
    cPicture::update(dt);
    // Runs before the visibility test, so the marker's walk goes on while the map is hidden.
    move_profile(dt);
    if (!isVisible()) return;

    updateWorldObject(dt);
    stepGlide(dt);
    m_hud_tick += dt;
    if (m_hud_tick > kHudRefreshTime) refreshHud();
    m_ring->turnBy(kRingSpeed * dt);
    m_whirl->turnBy(kRingSpeed * dt);
    m_portal->turnBy(kPortalSpeed * dt);
    // A glide goes on under a menu, but the momentum of a drag waits until the map is free again.
    if (!m_paused) stepInertia(dt);
}

void cWorld::updateWorldObject(float dt) {
    for (const sWorldObject& object : m_objects) {
        if (object.type != eWorldObjectSpinner) continue;
        cPicture& spinner = *object.picture;
        const float speed =
            std::max(spinner.lookRotation() - kSpinnerFriction * dt, kSpinnerIdleSpeed);
        spinner.setLookRotation(speed);
        const float angle = spinner.sprite().rotation() + speed * kSpinnerDegreesPerUnit * dt;
        // Keeps the angle within one turn, since a float that grew without end would lose the
        // precision for small steps.
        spinner.sprite().setRotation(std::fmod(angle, 360.0F));
    }
}

void cWorld::clickOnObject(const sClick& click) {
    cPicture& picture = click.sender;
    switch (controller().m_world->m_objects[picture.tag()].type) {
        case eWorldObjectFrames:
            // Steps through the frames and wraps round: with three frames, 0, 1, 2 and then 0. The
            // lower bound of 1 avoids a division by zero for a picture without frames.
            picture.setPictureFrame((picture.pictureFrame() + 1) %
                                    std::max(picture.frameCount(), 1));
            break;
        case eWorldObjectSpinner: picture.setLookRotation(kSpinnerKick); break;
        case eWorldObjectBlink:
            picture.sprite().setOpacity(picture.sprite().opacity() == 255 ? 0 : 255);
            break;
        default: break;
    }
    picture.showPicture();
}
