#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace desktop {

struct Options {
    engine::Size frame{1280, 720};
    bool verbose = false;
    bool help = false;
};

/// Throws `std::invalid_argument`, with a message for the player, on a bad argument.
Options parseOptions(std::span<const std::string_view> arguments);
/// The same for a setting with a value that it cannot take.
void checkSettings();
std::string helpText();

}  // namespace desktop
