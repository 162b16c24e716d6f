#pragma once

#include <string>

#include "framework/basics.h"

class cPicture;

/// One level on the world map. Its pictures belong to the map that filled it, and go with that map.
struct sLevelCell {
    Vec2 position;
    cPicture* button = nullptr;
    cPicture* stars_picture = nullptr;
    int star_count = 0;
    bool open = false;
    std::string level_path;
    int world = 0;
    int level = 0;   ///< within the world
    int global = 0;  ///< through all the worlds
    bool chest_enabled = false;
    bool chest_opened = false;
    int chest_size = 0;
    cPicture* icon = nullptr;  ///< of the chest or the wheel
    bool wheel_enabled = false;
    bool wheel_used = false;
    int wheel_size = 0;
};

/// How a level is named to the player: "2 - 5" for world 1 and level 4.
inline std::string levelNumbers(int world, int level) {
    return std::to_string(world + 1) + " - " + std::to_string(level + 1);
}
