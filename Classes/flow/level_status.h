#pragma once

/// Where a level stands. A turn runs PlayerTurn, PlayerMoved, MiddleTurn, AiPrepare, AiSelect,
/// AiTurn, AiDone, ToPlayer, with Bonus and Star in between when one is taken.
enum eLevelStatus : int {
    eLevelStatusNone = 0,  ///< the only status that needs no board
    eLevelStatusGameOver = 1,
    eLevelStatusResult = 2,
    eLevelStatusBonus = 3,  ///< the bonus sequencer sets the next status itself
    eLevelStatusPlayerTurn = 4,
    eLevelStatusPlayerMoved = 5,
    eLevelStatusAiPrepare = 6,
    eLevelStatusAiSelect = 7,
    eLevelStatusAiTurn = 8,
    eLevelStatusAiDone = 9,
    eLevelStatusStar = 11,
    eLevelStatusMiddleTurn = 12,
    eLevelStatusToPlayer = 13,
    eLevelStatusWinWait = 16,
    eLevelStatusEndSelect = 17,
    eLevelStatusEndExplode = 18,
    eLevelStatusEndBonus = 19,
    eLevelStatusIntro = 20,  ///< the targets panel is up
};

/// How the device is held. Left and Right give the portrait game.
enum eOrientDisplayDevice : int {
    eOrientLeft,
    eOrientRight,
    eOrientUpsideDown,
    eOrientUpright,
};
