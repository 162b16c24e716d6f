#pragma once

#include <string>

/// What names a level and what the player holds of it. Plain values and nothing of any screen, so
/// that a menu may keep a copy for as long as it likes: the map that showed the level may be
/// rebuilt under the menu. The map's pictures of a level are in its `sWorldCell`.
struct sLevelCell {
    int star_count = 0;
    bool open = false;
    std::string level_path;
    int world = 0;
    int level = 0;   ///< within the world
    int global = 0;  ///< through all the worlds
    bool chest_enabled = false;
    bool chest_opened = false;
    int chest_size = 0;
    bool wheel_enabled = false;
    bool wheel_used = false;
    int wheel_size = 0;
};

/// How a level is named to the player: "2 - 5" for world 1 and level 4.
inline std::string levelNumbers(int world, int level) {
    return std::to_string(world + 1) + " - " + std::to_string(level + 1);
}
