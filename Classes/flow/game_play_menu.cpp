/*
 * Runs the panel of targets as a small state machine: idle, armed for a moment, then up, either at
 * a level's start or again during play. The XML must be loaded first, since the other methods use
 * its pictures and texts unchecked. The text is filled in separately, before the panel is shown.
 * The per-frame update does all the timing and closing, and a touch merely leaves a flag for it.
 * Which of the two shown states the panel was in decides whether closing it begins the level.
 */
#include "flow/game_play_menu.h"

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "engine/log.h"
#include "flow/level.h"
#include "flow/select_troop.h"
#include "framework/screen_builder.h"

namespace {

constexpr int kPanelZ = 15;
constexpr float kArmingTime = 0.2F;
constexpr float kDisplayTime = 8;
constexpr float kSwingDegrees = 20;
constexpr float kSwingSpeed = 5;  // in radians a second

struct sTargetWording {
    int text_id;
    const char* unit = nullptr;  // null for a target whose value is not told
};

// By target type.
constexpr std::array<sTargetWording, 7> kWordings{
    {{101, "%"}, {109, ""}, {105}, {107}, {103}, {111}, {113}}};

void wordTarget(cText& line, const sWinTypeList& target) {
    const auto type = static_cast<std::size_t>(target.type);
    // A type outside the table leaves its line blank, as `preShowMenu()` has just emptied it. A
    // negative type becomes a huge index in the cast and ends here too.
    if (type >= kWordings.size()) return;
    const sTargetWording& wording = kWordings[type];
    line.setLocalizeId(wording.text_id);
    line.forgetLanguage();
    line.setVisible(true);
    // An empty unit still shows the number: with `opt` at 50, type 0 adds " 50%" and type 1 adds "
    // 50". Only a null unit leaves the value out.
    if (wording.unit) line.setPlusText(engine::concat(' ', target.opt, wording.unit));
}

}  // namespace

cGamePlayMenu::cGamePlayMenu() {
    setTouchEnabled(true);
    hidePicture();
}

bool cGamePlayMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    setName(path);
    setZOrder(kPanelZ);
    m_shadow = screen.picture("Shadow", *this).hidden();
    m_frame = screen.picture("ramka", *this);
    m_frame_looks = {screen.picture("ramka1", *this).invisible(),
                     screen.picture("ramka2", *this).invisible(),
                     screen.picture("ramka3", *this).invisible()};

    engine::Node& frame = m_frame->sprite();
    m_piece = screen.picture("morvane", frame);
    m_next = screen.picture("Next", frame).hidden();
    m_level_caption = screen.text("level_txt", frame);
    m_level_numbers = screen.text("level_numbers", frame);
    for (int number = 1; cText * &line : m_target_lines) {
        line = screen.text(engine::concat("target_", number++, "_txt").c_str(), frame);
    }
    m_show_sound = screen.sound("Sound_show");
    m_hide_sound = screen.sound("Sound_hide");
    return true;
}

void cGamePlayMenu::preShowMenu(std::span<const sWinTypeList> targets, int world, int level) {
    const std::size_t count = std::min(targets.size(), kMostTargets);
    m_level_numbers->setText(levelNumbers(world, level));
    // Two to four targets pick looks 0 to 2. With fewer the subtraction would wrap round, so the
    // frame keeps the picture it has.
    if (count > 1) m_frame->setPicture(*m_frame_looks[count - 2]);
    for (cText* line : m_target_lines) line->setText("");
    for (std::size_t i = 0; i < count; ++i) wordTarget(*m_target_lines[i], targets[i]);
}

void cGamePlayMenu::ShowMenu() {
    m_state = eState::Armed;
    m_time = 0;
    m_show_sound.Play();
}

void cGamePlayMenu::ReShowMenu() {
    // Also refused while the panel is armed or up at the start. Changing that state to
    // `ShownAgain` would lose the closing that begins the first turn.
    if (m_state != eState::Idle) return;
    comeUp(eState::ShownAgain);
    m_show_sound.Play();
}

void cGamePlayMenu::comeUp(eState state) {
    m_state = state;
    m_time = 0;
    // The touch that closed an earlier showing is still recorded and would close this one at once.
    m_touched = false;
    showPicture();
    for (cPicture* part : {m_shadow, m_frame, m_piece, m_next}) part->showPicture();
    m_level_caption->setVisible(true);
}

void cGamePlayMenu::HideMenu() {
    m_state = eState::Idle;
    for (cPicture* part : {m_shadow, m_frame, m_piece, m_next}) part->hidePicture();
    m_hide_sound.Play();
}

void cGamePlayMenu::close() {
    // Read before `HideMenu()`, which sets the state back to idle.
    const bool starts_level = m_state == eState::ShownAtStart;
    HideMenu();
    cLevel& controller = *cLevel::getInstance();
    if (!starts_level || !controller.m_board) return;
    controller.setLevelStatus(eLevelStatusPlayerTurn);
    controller.m_hud->ShowMenu();
    // Comes last, because the first help page pauses the bar of `m_hud`, which must be up by then.
    controller.m_board->showHandHelp();
}

void cGamePlayMenu::update(float dt) {
    dt = std::min(dt, kLongestStep);
    cPicture::update(dt);
    if (m_state == eState::Idle) return;
    m_time += dt;
    // Coming up restarts `m_time`, so the 8 seconds of display do not include the arming. The code
    // below then runs in the same frame, and the panel is turned to the layout's angle from its
    // first frame on.
    if (m_state == eState::Armed && m_time > kArmingTime) comeUp(eState::ShownAtStart);
    if (!isUp()) return;

    m_frame->sprite().setRotation(cLevel::getInstance()->layoutAngle());
    m_piece->sprite().setRotation(kSwingDegrees * std::sin(kSwingSpeed * m_time));
    if (m_touched || m_time > kDisplayTime) close();
}

// The touch that closes the panel is its own, however the panel came: what lies under it, live or
// coming up as the panel goes, hears nothing of it.
void cGamePlayMenu::onTouchesBegan(engine::TouchEvent& touch) {
    if (!isUp()) return;
    m_touched = true;
    touch.stopPropagation();
}
