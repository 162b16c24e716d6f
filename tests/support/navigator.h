#pragma once

#include <string>
#include <vector>

#include "support/game_host.h"

// Finding the way through the menus as a player does: by looking, tapping, dragging and waiting.

/// Every picture that is on screen and would answer a tap on its centre.
std::vector<const cPicture*> controlsOnScreen(const GameHost& game);
/// Where a touch can reach.
bool isOnScreen(Vec2 point);
/// The player's turn with nothing in front of the board, which may still swing through a turn of
/// the device.
bool isOpenToMove(const GameHost& game);
/// The names of the screens that are up and of their controls, for a report.
std::string describeScreen(const GameHost& game);

// These start from any screen, and throw when there is no way. They spend no gold, and let the
// clock run when the lives are gone.

/// Up to the player's turn with nothing in front of the board: in the level that is under way or
/// offered, or else in the newest open level of the world on the map.
void findWayToLevel(GameHost& game);
/// Up to the portal's menu. It does not lead out of a level that is under way.
void findWayToPortal(GameHost& game);
