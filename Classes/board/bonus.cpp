/*
 * Plays the bonuses and the star as a timed chain of stages. ShowBonus sets the first stage;
 * update counts the time and, once the stage's wait is over, playStage runs its step and names the
 * next stage and wait. The board changes the pieces, while this class decides when. A chain ends
 * by clearing the stage and then telling cLevel which status follows, and update stays idle until
 * a new stage is set.
 */
#include "board/bonus.h"

#include <array>

#include "board/board.h"
#include "flow/level.h"
#include "framework/screen_builder.h"

namespace {

constexpr int kDepth = 400;
constexpr float kLightSpin = 5;

// Waits, in seconds. A stage acts once the time since the last one exceeds its wait.
constexpr float kNoWait = -1;
// The test in update is strict and the time starts at 0, so this wait passes on the first frame
// longer than 0, while kNoWait passes even on a frame of 0.
constexpr float kNextFrame = 0;
constexpr float kStarTime = 1.8F;
constexpr float kBannerTime = 2;
constexpr float kBlastTime = 0.1F;
constexpr float kSettleTime = 1;
constexpr float kStepTime = 0.5F;

constexpr int kMixSteps = 4;
constexpr int kStoneSteps = 4;
constexpr int kPlusMinusSteps = 2;

// By `eBonusType`.
constexpr std::array<eBonusShowStatus, kBonusTypeCount> kStartStages{
    eBonusShowBomb, eBonusShowBall,  eBonusShowSleep, eBonusShowReverse,
    eBonusShowMix,  eBonusShowStone, eBonusShowPlus,  eBonusShowMinus};

}  // namespace

// The table has to follow the order of eBonusType, whose value is the index: eBonusStone is 5 and
// gives eBonusShowStone.
eBonusShowStatus cBonus::startStage(eBonusType type) { return kStartStages[type]; }

void cBonus::loadXML() {
    const cScreenBuilder file("xml/bonus.xml", "Bonus");
    m_star = file.picture("Star", *this).hidden();
    m_light = file.picture("Light", *this).hidden();
    m_star_sound = file.sound("SoundBonus_star");
    m_sleep_sound = file.sound("SoundBonus_sleep");
    setZOrder(kDepth);
    scheduleUpdate();
}

void cBonus::ShowBonus(eBonusShowStatus stage, ePlayerType taker) {
    m_taker = taker;
    // goTo leaves the step count alone, so it has to be zeroed here, or the repeated stages of
    // this bonus would end too early.
    m_step_count = 0;
    goTo(stage, kNoWait);
}

void cBonus::update(float dt) {
    if (m_stage == eBonusShowNone) return;
    dt = gameFrameTime(dt);
    m_stage_time += dt;
    if (m_stage == eBonusShowStarShine) m_light->turnBy(kLightSpin * dt);
    // At most one stage plays in a frame, and time beyond the wait is not carried over, as goTo
    // restarts the clock.
    if (m_stage_time > m_stage_wait) playStage(*cBoard::getInstance(), dt);
}

void cBonus::playStage(cBoard& board, float dt) {
    switch (m_stage) {
        case eBonusShowNone: return;

        case eBonusShowStar: showStar(); return goTo(eBonusShowStarShine, kStarTime);
        case eBonusShowStarShine: return goTo(eBonusShowStarEnd, kNoWait);
        case eBonusShowStarEnd: return hideStar();

        case eBonusShowBomb:
            board.showBonusTXT(eBonusBomb);
            return goTo(eBonusShowBombWait, kNextFrame);
        case eBonusShowBombWait:
            board.showBobmWait();
            return goTo(eBonusShowBombExplose, kBannerTime);
        case eBonusShowBombExplose:
            board.showBobmExplose();
            return goTo(eBonusShowBombEnd, kBlastTime);
        case eBonusShowBombEnd: board.showBobmEnd(); return handBack();

        case eBonusShowBall:
            board.showBonusTXT(eBonusBall);
            return goTo(eBonusShowBallWait, kNextFrame);
        case eBonusShowBallWait: board.showMolotWait(); return goTo(eBonusShowBallFlight, kNoWait);
        case eBonusShowBallFlight:
            // The negative wait lets this stage play frame after frame until the ball has hit its
            // last target; the end then follows after 1 second.
            if (board.showMolotExplose(dt)) goTo(eBonusShowBallEnd, kSettleTime);
            return;
        case eBonusShowBallEnd: board.showMolotEnd(); return handBack();

        case eBonusShowSleep:
            board.showSleepStart();
            board.showBonusTXT(eBonusSleep);
            m_sleep_sound.Play();
            return goTo(eBonusShowSleepEnd, kSettleTime);
        case eBonusShowSleepEnd: board.showSleepProgress(); return handBack();

        case eBonusShowReverse:
            board.showReversStart();
            board.showBonusTXT(eBonusReverse);
            return goTo(eBonusShowReverseEnd, kBannerTime);
        case eBonusShowReverseEnd: return handBack();

        case eBonusShowMix:
            board.showBonusTXT(eBonusMix);
            return goTo(eBonusShowMixSteps, kBannerTime);
        case eBonusShowMixSteps:
            // Counted from the banner, the board is shuffled after about 2, 2.5, 3 and 3.5
            // seconds, and the fifth call, at 4, hands back.
            return repeatsAgain(kMixSteps) ? board.showShuffleProgress() : handBack();

        case eBonusShowStone:
            board.showStoneStart();
            return goTo(eBonusShowStoneSteps, kBannerTime);
        case eBonusShowStoneSteps:
            return repeatsAgain(kStoneSteps) ? board.showStoneEnd() : handBack();

        case eBonusShowPlus:
            board.showPlustriStart();
            board.showBonusTXT(eBonusPlus);
            return goTo(eBonusShowPlusSteps, kBannerTime);
        case eBonusShowPlusSteps:
            // These steps only pass time: the calls at about 2 and 2.5 seconds restart the stage,
            // and the third, at 3, finishes the bonus.
            if (repeatsAgain(kPlusMinusSteps)) return;
            board.showPlustriEnd();
            return handBack();

        case eBonusShowMinus:
            board.showMinustriStart();
            board.showBonusTXT(eBonusMinus);
            return goTo(eBonusShowMinusSteps, kBannerTime);
        case eBonusShowMinusSteps:
            if (repeatsAgain(kPlusMinusSteps)) return;
            board.showMinustriEnd();
            return handBack();
    }
}

void cBonus::showStar() {
    m_star->sprite().setRotation(cLevel::getInstance()->layoutAngle());
    m_star->showPicture();
    m_light->showPicture();
    m_star_sound.Play();
}

void cBonus::updateOrient(float angle) {
    if (m_star) m_star->sprite().setRotation(angle);
}

void cBonus::hideStar() {
    m_light->hidePicture();
    m_star->hidePicture();
    // Cleared before the status changes, so that a stage begun in response would not be wiped.
    m_stage = eBonusShowNone;
    cLevel::getInstance()->setLevelStatus(eLevelStatusStar);
}

void cBonus::goTo(eBonusShowStatus stage, float wait) {
    m_stage = stage;
    m_stage_time = 0;
    m_stage_wait = wait;
}

// Restarts the current stage, unless it has had its steps.
bool cBonus::repeatsAgain(int steps) {
    if (++m_step_count > steps) return false;
    goTo(m_stage, kStepTime);
    return true;
}

void cBonus::handBack() {
    m_stage = eBonusShowNone;
    // The exchange stands first so that the bought flag is cleared even when black took the bonus.
    // The player is next after a bought bonus or one of black's; otherwise the middle turn
    // follows.
    const bool players_turn = std::exchange(m_bought, false) || m_taker == ePlayerBlack;
    cLevel::getInstance()->setLevelStatus(players_turn ? eLevelStatusToPlayer
                                                       : eLevelStatusMiddleTurn);
}
