#pragma once

#include <memory>

#include "board/board_types.h"
#include "engine/node.h"
#include "framework/music.h"
#include "framework/singleton.h"

class cBoard;
class cPicture;

/// The stages of the effects. Each effect starts at the stage without a suffix.
enum eBonusShowStatus : int {
    eBonusShowNone = 0,
    eBonusShowStar = 1,
    eBonusShowStarShine = 2,
    eBonusShowStarEnd = 3,
    eBonusShowBomb = 4,
    eBonusShowBombWait = 5,
    eBonusShowBombExplose = 6,
    eBonusShowBombEnd = 7,
    eBonusShowBall = 8,
    eBonusShowBallWait = 9,
    eBonusShowBallFlight = 10,
    eBonusShowBallEnd = 11,
    eBonusShowSleep = 12,
    eBonusShowSleepEnd = 13,
    eBonusShowReverse = 14,
    eBonusShowReverseEnd = 15,
    eBonusShowMix = 17,
    eBonusShowMixSteps = 18,
    eBonusShowStone = 20,
    eBonusShowStoneSteps = 22,
    eBonusShowPlus = 23,
    eBonusShowPlusSteps = 25,
    eBonusShowMinus = 26,
    eBonusShowMinusSteps = 28,
};

/// Times the effect of a bonus or a star while the turn cycle waits, and then hands the turn back.
/// The board does the work of each stage.
class cBonus : public engine::Layer, public cSingleton<cBonus> {
public:
    static std::unique_ptr<cBonus> create() { return std::make_unique<cBonus>(); }
    static eBonusShowStatus startStage(eBonusType type);

    /// Reads "xml/bonus.xml" and starts the per-frame step.
    void loadXML();
    /// The stage plays from the next frame.
    void ShowBonus(eBonusShowStatus stage, ePlayerType taker);
    void update(float dt) override;
    /// Stands the star of a star effect at `angle`, like the pieces.
    void updateOrient(float angle);

    /// The effect comes from the bonus bar, so the player moves again after it.
    bool m_bought = false;

private:
    void playStage(cBoard& board, float dt);
    void showStar();
    void hideStar();
    void goTo(eBonusShowStatus stage, float wait);
    bool repeatsAgain(int steps);
    void handBack();

    eBonusShowStatus m_stage = eBonusShowNone;
    float m_stage_time = 0;
    float m_stage_wait = 0;
    int m_step_count = 0;
    ePlayerType m_taker = ePlayerWhite;
    cPicture* m_light = nullptr;
    cPicture* m_star = nullptr;
    cMusic m_star_sound;
    cMusic m_sleep_sound;
};
