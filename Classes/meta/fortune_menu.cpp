/*
 * Runs the wheel from opening to exit, with m_state deciding what a tap does. Both ways of opening
 * meet in showWheel, which resets the spin and keeps the cell, if there is one, for the way out.
 * The first tap starts the turning and settles the price; the second works out the stopping
 * sector, then charges, gives the prize and saves in one go. The frames after that only play out
 * the decided stop, and the prize is shown once the wheel is at rest.
 */
#include "meta/fortune_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/screen_builder.h"
#include "meta/map_right_menu.h"
#include "meta/prizes.h"
#include "meta/shortcuts.h"
#include "meta/world.h"

using namespace meta;

namespace {

constexpr int kZOrder = 500;
constexpr float kPartsDelay = 0.1F;
constexpr float kNoteDelay = 2;

// In degrees and seconds.
constexpr float kPrizeLightSpeed = -24;
// Braking from this speed takes 200 / 100 = 2 seconds and turns the wheel by 200 * 200 / (2 * 100)
// = 200 degrees.
constexpr float kFullSpeed = 200;
constexpr float kBraking = 100;
// This makes 360 / 22.5 = 16 sectors, numbered from 0 to 15.
constexpr float kSectorAngle = 22.5F;
// A braked wheel is drawn this much further on than it is judged. Its picture allows for that.
constexpr float kDrawnLead = 2;

// The footnote, by the way the wheel was opened.
constexpr int kTrailWheelNote = 582;
constexpr int kCounterWheelNote = 586;

// Of sectors 1, 3, 5 and so on. The even ones give nothing.
constexpr std::array kSectorPrizes{
    ePrizeSleep3, ePrizeMolnia3,   ePrizeLives3,  ePrizeSleep3,
    ePrizeGold15, ePrizePlusOdin3, ePrizeMolnia5, ePrizeLives5,
};

enum eSpinFrame { eSpinReady, eSpinTurning, eSpinBraking, eSpinTooDear };

cFortuneMenu& fortuneMenu() { return *controller().m_fortune_menu; }

std::optional<ePrizeKind> prizeOf(int sector) {
    // Halving an odd sector gives its place in the table: 1 / 2 is 0, 5 / 2 is 2, and 15 / 2 is 7,
    // the last entry.
    if (sector % 2 == 0) return std::nullopt;
    return kSectorPrizes[sector / 2];
}

bool canPayForSpin() { return profile().TotalPoints >= cFortuneMenu::kSpinPrice; }

}  // namespace

bool cFortuneMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    loadPanelWithLight(screen);
    setZOrder(kZOrder);
    m_win_sound = screen.sound("Sound_win");
    m_lose_sound = screen.sound("Sound_lose");
    m_spin = screen.picture("Spin", sprite()).hidden().onPress(ClickSpin);
    m_hand = screen.picture("HelpHand", m_spin->sprite()).invisible();
    m_exit = screen.button("Exit", sprite()).hidden().onClick(ClickExit);
    m_riddle = screen.picture("Vopros", sprite()).hidden();
    m_points = screen.text("youpoints_txt", sprite());
    m_wheel = screen.picture("Koleso", sprite()).hidden();
    m_pointer = screen.picture("Volchok", sprite()).hidden();
    m_prize_light = screen.picture("bonus_up_light", sprite()).hidden();
    m_prize = screen.picture("bonus_up", sprite()).hidden();
    m_prizes = screen.templates("PresentBonus", *this);
    m_note = screen.picture("HelpMenu", sprite()).hidden();
    m_note_line1 = screen.text("help_line1_txt", m_note->sprite());
    m_note_line2 = screen.text("help_line2_txt", m_note->sprite());
    return true;
}

void cFortuneMenu::ShowMenu(const sLevelCell& cell) { showWheel(cell); }

void cFortuneMenu::ShowMenuBonusInDay() {
    showWheel(std::nullopt);
    m_spin->transition().post_show = canPayForSpin();
    if (!canPayForSpin()) {
        // showWheel has just set the ready frame, so this one has to be set after it.
        m_spin->setPictureFrame(eSpinTooDear);
        showPointsNote(*m_wheel, 0);
    }
    // The tutorial goes on only if it was pointing at the map's button. The exit, which showWheel
    // has just shown, is then hidden until advanceHelp brings it back on the second tap.
    if (m_help_step != eHelpStep::OnMap) return;
    m_help_step = eHelpStep::WheelOpen;
    controller().m_world->hideWheelHint();
    m_hand->showPicture();
    m_exit->hidePicture();
}

void cFortuneMenu::ShowMenuHelp() {
    m_help_step = eHelpStep::OnMap;
    controller().m_world->showWheelHint();
}

void cFortuneMenu::showWheel(const std::optional<sLevelCell>& cell) {
    controller().m_side_menu->setPauseWorld();
    m_cell = cell;
    m_free_spin = cell.has_value();
    m_state = eFortuneIdle;
    m_price = 0;
    if (cText* const note = m_exit->caption()) {
        note->setLocalizeId(cell ? kTrailWheelNote : kCounterWheelNote);
        note->forgetLanguage();
    }

    showPicture();
    m_light->showPicture();
    m_exit->showPictureAfterAnotherPicture(*this, 0);
    for (cPicture* const part : {m_shadow, m_riddle})
        part->showPictureAfterAnotherPicture(*this, 0);
    for (cPicture* const part : {m_wheel, m_pointer, m_spin}) {
        part->showPictureAfterAnotherPicture(*this, kPartsDelay);
    }
    // Turning back by the angle it holds starts each opening from zero.
    m_wheel->turnBy(-m_wheel->lookRotation());
    m_spin->setPictureFrame(eSpinReady);
    m_points->setVisible(true);
    m_points->setText(profile().TotalPoints);
    updateOrient(controller().m_angle);
}

void cFortuneMenu::showPointsNote(const cPicture& after, float delay) {
    m_note->showPictureAfterAnotherPicture(after, delay);
    for (cText* const line : {m_note_line1, m_note_line2}) line->setVisible(true);
}

void cFortuneMenu::HideMenu() {
    hidePanel();
    m_exit->hidePicture();
    for (cPicture* const part : {m_spin, m_note, m_prize, m_prize_light}) part->hidePicture();
}

void cFortuneMenu::advanceHelp() {
    if (m_help_step == eHelpStep::WheelOpen) {
        m_help_step = eHelpStep::WheelTurning;
        m_hand->showPicture();
    } else if (m_help_step == eHelpStep::WheelTurning) {
        m_help_step = eHelpStep::None;
        // Kept with the spin that this tap brakes.
        profile().HelpFortune = 1;
        m_hand->setVisible(false);
        m_exit->showPicture();
    }
}

void cFortuneMenu::spin() {
    // The free spin is used up here, but points are only checked: the price waits in m_price until
    // the brake. Exactly 25000 points are enough. With fewer, the state stays idle and the wheel
    // does not start.
    if (std::exchange(m_free_spin, false)) {
        m_price = 0;
    } else if (canPayForSpin()) {
        m_price = kSpinPrice;
    } else {
        return;
    }
    m_state = eFortuneSpinning;
    m_speed = kFullSpeed;
    m_spin->setPictureFrame(eSpinTurning);
    for (cPicture* const part : {m_prize, m_prize_light}) part->setVisible(false);
}

void cFortuneMenu::brake() {
    m_state = eFortuneBraking;
    m_spin->setPictureFrame(eSpinBraking);
    m_riddle->hidePicture();
    // angleAtSpeed counts from this angle, so it must be set before the sector is worked out. A
    // brake at 200 degrees rests at 400, which is 40, and 40 / 22.5 gives sector 1, with a prize.
    // A brake at 170 rests at 370, which is 10: sector 0, with none.
    m_brake_angle = m_wheel->lookRotation();
    m_sector = static_cast<int>(angleAtSpeed(0) / kSectorAngle);
    keepSpin();
}

// The brake decides where the wheel comes to rest, whatever the frames that follow.
float cFortuneMenu::angleAtSpeed(float speed) const {
    // Under even braking, the angle turned is the drop in the squared speed over twice the
    // braking: at speed 100 it is (40000 - 10000) / 200 = 150 degrees. This relies on the wheel
    // being at kFullSpeed when braked, which holds because spinning leaves m_speed alone.
    const float turned = (kFullSpeed * kFullSpeed - speed * speed) / (2 * kBraking);
    return std::fmod(m_brake_angle + turned, 360.0F);
}

// The price, the prize and the used wheel of a cell go to disk together as soon as the stop is
// decided, before the wheel shows where it is heading. A game closed before that keeps nothing
// of the spin and pays nothing for it.
void cFortuneMenu::keepSpin() {
    cProfile& player = profile();
    // The exchange leaves 0 behind, so the same price cannot be taken twice.
    player.TotalPoints -= std::exchange(m_price, 0);
    // This runs for the paid spins of a level's wheel too, since m_cell stays set after the free
    // one.
    if (m_cell) {
        player.updateFortune(m_cell->world, m_cell->level);
        controller().m_world->updateFortune(*m_cell);
    }
    if (const auto kind = prizeOf(m_sector)) givePrize(*kind);
    player.saveProgress();
    m_points->setText(player.TotalPoints);
}

void cFortuneMenu::updateVisible(float dt) {
    m_prize_light->turnBy(kPrizeLightSpeed * dt);
    if (m_state == eFortuneSpinning) m_wheel->turnBy(m_speed * dt);
    if (m_state == eFortuneBraking) stepBraking(dt);
}

void cFortuneMenu::stepBraking(float dt) {
    m_speed -= kBraking * dt;
    // The angle is worked out anew from the speed rather than added up, so uneven frames cannot
    // shift the stop. The last step takes the speed below zero, and the clamp then lands the wheel
    // on the very angle that chose the sector.
    const float angle = angleAtSpeed(std::max(m_speed, 0.0F));
    m_wheel->setLookRotation(angle);
    m_wheel->sprite().setRotation(angle + kDrawnLead);
    if (m_speed >= 0) return;

    m_state = eFortuneIdle;
    if (canPayForSpin()) {
        m_spin->setPictureFrame(eSpinReady);
    } else {
        showPointsNote(*this, kNoteDelay);
    }
    showPrize();
}

void cFortuneMenu::showPrize() {
    // keepSpin has already given this prize; here it is only shown.
    const auto kind = prizeOf(m_sector);
    if (!kind) {
        m_lose_sound.Play();
        return;
    }
    dressAsPrize(*m_prize, m_prizes, *kind);
    for (cPicture* const part : {m_prize, m_prize_light}) part->showPicture();
    m_win_sound.Play();
}

void cFortuneMenu::ClickSpin(const sClick&) {
    cFortuneMenu& menu = fortuneMenu();
    // This has to come before brake: the second tap sets the tutorial's flag here, and the save in
    // keepSpin is what writes it to disk.
    menu.advanceHelp();
    // A tap on a braking wheel matches neither branch, so a spin is braked and charged once.
    if (menu.m_state == eFortuneIdle) {
        menu.spin();
    } else if (menu.m_state == eFortuneSpinning) {
        menu.brake();
    }
}

void cFortuneMenu::ClickExit(const sClick&) {
    fortuneMenu().HideMenu();
    goOnTo(fortuneMenu().m_cell);
}
