#pragma once

#include <array>
#include <vector>

#include "board/board_types.h"
#include "framework/basics.h"

class cPicture;

/// What belongs to a place on the grid, and stays behind when a line slides.
struct sCellPlace {
    sGridPos grid;
    Vec2 pos;  ///< its centre in the board layer
    int z_base = 0;
    int ai_weight = -10;
};

/// What lies on a place, and travels when a line slides. The pictures are children of the board.
/// Each is placed by moving the widget, so that a change of look leaves it where it is.
struct sCellContent {
    static constexpr int kVoid = -1;

    bool is_empty = true;
    ePlayerType owner = ePlayerWhite;  ///< keeps its value when the cell empties
    bool is_blocked = false;           ///< no piece may stand here, and scans stop here
    int obstacle_type = 0;             ///< the look of a black hole, or `kVoid`
    bool has_statue = false;           ///< stays set after the statue is freed
    bool has_king = false;
    bool has_green_line = false;
    bool has_star = false;
    bool has_bonus = false;
    eBonusType bonus_type = eBonusBomb;
    bool has_middle = false;  ///< a fan stands here

    // The moves of the side whose turn it is.
    std::vector<sGridPos> targets;  ///< of the piece that stands here, in the order of scanning
    bool is_target = false;
    int enemy_count = 0;  ///< the enemy pieces on all the runs that end here

    cPicture* piece_picture = nullptr;    ///< on an empty cell also a target, a stone or a crater
    cPicture* overlay_picture = nullptr;  ///< an egg, or a bonus's effect
    cPicture* mark_picture = nullptr;
    cPicture* floor_picture = nullptr;
    cPicture* shadow_picture = nullptr;
    // These are null unless the level has put such a thing here.
    cPicture* obstacle_picture = nullptr;
    cPicture* middle_picture = nullptr;
    cPicture* star_picture = nullptr;
    cPicture* bonus_picture = nullptr;
    cPicture* green_line_picture = nullptr;
    cPicture* king_picture = nullptr;
};

struct sBoardCell : sCellPlace, sCellContent {
    // What the pictures add to `z_base`.
    static constexpr int kStarDepth = 6;
    static constexpr int kPieceDepth = 7;
    static constexpr int kBonusDepth = 8;
    static constexpr int kOverlayDepth = 10;
    static constexpr int kMarkDepth = 29;

    bool holds(ePlayerType side) const { return !is_empty && !is_blocked && owner == side; }
    bool hasPrize() const { return has_bonus || has_star; }
    /// Whether an egg, a stone or a gift of a piece may land here.
    bool isFree() const { return is_empty && !is_blocked && !hasPrize(); }
    bool isVoid() const { return obstacle_type == kVoid; }

    /// Some are null.
    std::array<cPicture*, 11> pictures() const {
        return {piece_picture,  overlay_picture,    mark_picture,   floor_picture,
                shadow_picture, obstacle_picture,   middle_picture, star_picture,
                bonus_picture,  green_line_picture, king_picture};
    }
    /// Where one of the cell's pictures stands when it is not gliding.
    Vec2 restingPlace(const cPicture* picture) const {
        return picture == shadow_picture ? pos + Vec2{4, 4} : pos;
    }
};
