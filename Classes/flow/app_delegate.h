#pragma once

#include <memory>

#include "engine/application.h"

/// The game's entry point: a host calls it once and hands the result to the engine.
std::unique_ptr<engine::Application> appInit();
