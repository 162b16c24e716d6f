#pragma once

#include <array>
#include <vector>

#include "board/board_types.h"
#include "framework/music.h"
#include "framework/picture.h"

class cScreenBuilder;

/// The templates of one side's pieces.
struct sSideLooks {
    cPicture* single = nullptr;
    cPicture* turning = nullptr;  ///< an enemy piece turning into one of this side
    cPicture* asleep = nullptr;
    cPicture* dying = nullptr;
    cPicture* winning = nullptr;
    cPicture* losing = nullptr;
    cPicture* hatching = nullptr;
    cPicture* flying_off = nullptr;
    cPicture* mark = nullptr;
    cPicture* target = nullptr;
    std::vector<sPictureAnimateBust> idle;
};

/// The hidden templates of "xml/board.xml", whose looks the cells' pictures take.
struct sBoardLooks {
    void load(const cScreenBuilder& file, engine::Node& board);

    std::array<sSideLooks, 2> sides;

    // By the type that a level file names.
    std::vector<cPicture*> floors;
    std::vector<cPicture*> holes;
    std::vector<cPicture*> fans;
    std::vector<cPicture*> bonuses;

    std::vector<cPicture*> option_lines;  ///< by side
    cPicture* shadow = nullptr;
    cPicture* statue = nullptr;
    cPicture* green_line = nullptr;
    cPicture* king = nullptr;
    cPicture* star = nullptr;
    cPicture* egg = nullptr;
    cPicture* bonus_target = nullptr;
    cPicture* blast = nullptr;
    cPicture* ball_hit = nullptr;
    cPicture* sleep_dust = nullptr;
    cPicture* stone_dust = nullptr;
    cPicture* parachute = nullptr;
};

struct sBoardSounds {
    void load(const cScreenBuilder& file);

    cMusic select;
    cMusic player_move;
    cMusic ai_move;
    cMusic ai_took_five;
    cMusic ai_took_six;
    cMusic fan;
    cMusic slide;
    cMusic bomb;
    cMusic ball_hit;
    cMusic mix;
    cMusic reverse;
    cMusic parachute;
};

/// Gives a picture a look, shows it and starts its animation, which holds its first frame for
/// `delay` seconds. The picture loses its idle looks.
void playLook(cPicture& picture, const cPicture& look, float delay = 0);
