#pragma once

constexpr int kBoardWidth = 9;
constexpr int kBoardHeight = 7;

/// A cell's column (from the left) and row (from the bottom), or a step between cells.
struct sGridPos {
    int x = 0;
    int y = 0;

    constexpr sGridPos operator+(sGridPos step) const { return {x + step.x, y + step.y}; }
    constexpr sGridPos operator*(int steps) const { return {x * steps, y * steps}; }
    constexpr sGridPos& operator+=(sGridPos step) { return *this = *this + step; }
    constexpr bool operator==(const sGridPos&) const = default;

    constexpr bool isOnBoard() const {
        return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight;
    }
};

enum ePlayerType : int {
    ePlayerWhite,  ///< the player's chicks
    ePlayerBlack,  ///< the computer's crows
};

constexpr ePlayerType opponentOf(ePlayerType side) {
    return side == ePlayerWhite ? ePlayerBlack : ePlayerWhite;
}

// Level files use the values of the next three enumerations.

enum eBonusType : int {
    eBonusBomb,
    eBonusBall,
    eBonusSleep,
    eBonusReverse,
    eBonusMix,
    eBonusStone,
    eBonusPlus,
    eBonusMinus,
};
constexpr int kBonusTypeCount = eBonusMinus + 1;

enum eWinType : int {
    eWinShare,
    eWinPoints,
    eWinGreenLines,
    eWinKings,
    eWinAlways,
    eWinStatues,
    eWinStars,
};
constexpr int kWinTypeCount = eWinStars + 1;

enum eMiddleTurnActivity : int {
    eMiddleVentilatorLeft,
    eMiddleVentilatorRight,
    eMiddleVentilatorDown,  ///< towards higher rows, which is up on the screen
    eMiddleVentilatorTop,   ///< towards lower rows
    eMiddleLinePropellerRow,
    eMiddleLinePropellerColumn,
};

/// One of a level's targets.
struct sWinTypeList {
    int type = eWinShare;  ///< an `eWinType`
    int opt = 0;           ///< the percentage or the points asked for
    bool reached = false;  ///< at the last win check
};

/// Something on the board that the player has to reach, take or free.
struct sObjective {
    sGridPos cell;
    bool done = false;
};
using sGreenLine = sObjective;
using sBlackKing = sObjective;
using sFrozenStatue = sObjective;

struct sHelpHandTarget {
    sGridPos cell;
    int page = 0;
};

/// A fan, or the sliding row or column through a cell.
struct sMiddleTurnActivity {
    sGridPos cell;
    eMiddleTurnActivity type = eMiddleVentilatorLeft;
    int counter = 0;  ///< middle turns since the line last slid
    int opt = 0;      ///< middle turns that the line rests between slides

    constexpr bool isFan() const { return type < eMiddleLinePropellerRow; }
};

/// An egg of the computer's.
struct sAddNewOnTunr {
    sGridPos cell;
};
