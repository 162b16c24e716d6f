/*
 * Turns the command line into Options, checks the market setting and writes the help text. Errors
 * are thrown as std::invalid_argument with a message that main prints. The help takes its list of
 * settings from the same table that the check uses, so a setting added there shows up in it.
 */
#include "desktop/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "engine/log.h"
#include "framework/settings.h"

namespace desktop {
namespace {

using engine::concat;

constexpr int kLeastHeight = 240;
constexpr int kMostWidth = 7680;
constexpr float kNarrowest = 5.0F / 4;
constexpr float kWidest = 1.78F;  // 16:9, with room for 1366x768

// Gives 0 for text that is not wholly a number or does not fit an int, so "12px" and "" both give
// 0, which parseSize refuses as too small.
int wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

engine::Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = wholeNumber(text.substr(0, cross));
    // Without an 'x' the whole text was read as the width, and a height of 0 makes the size fail
    // below.
    const int height = cross == std::string_view::npos ? 0 : wholeNumber(text.substr(cross + 1));
    const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    // The shape is checked by multiplying, so a height of 0 divides nothing. 1366x768 passes,
    // since 768 * 1.78 is 1367.04; 1024x1024 does not, since it would have to be 1280 wide.
    if (height < kLeastHeight || width > kMostWidth || size.width < size.height * kNarrowest ||
        size.width > size.height * kWidest) {
        throw std::invalid_argument(concat("--size takes WxH from 5:4 to 16:9, at least ",
                                           kLeastHeight, " high and at most ", kMostWidth,
                                           " wide, such as 1024x768; not '", text, "'"));
    }
    return size;
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help") {
            options.help = true;
        } else if (arguments[i] == "--verbose") {
            options.verbose = true;
        } else if (arguments[i] == "--size") {
            // Steps on to the option's value. When "--size" comes last, the empty text stands in
            // and fails with the same message as a bad size.
            options.frame = parseSize(++i < arguments.size() ? arguments[i] : "");
        } else {
            throw std::invalid_argument(concat("unknown option '", arguments[i], "'"));
        }
    }
    return options;
}

void checkSettings() {
    constexpr std::array<std::string_view, 4> kOutcomes{"success", "cancel", "error", "silent"};
    // The table is indexed by the enum's value, so its order must follow that of eSetting.
    const sSettingInfo& market = allSettings()[static_cast<std::size_t>(eSetting::Market)];
    const char* const value = std::getenv(market.variable);
    // An unset variable passes, but one that is set to an empty text matches no outcome and is
    // refused.
    if (value && std::ranges::count(kOutcomes, value) == 0) {
        throw std::invalid_argument(
            concat(market.variable, " cannot be '", value, "'; it says ", market.meaning));
    }
}

std::string helpText() {
    std::string text =
        "Usage: morvane [--size WxH] [--verbose] [--help]\n"
        "\n"
        "  --size WxH   the device's screen, from 5:4 to 16:9 (default 1280x720)\n"
        "  --verbose    log debug lines as well as warnings\n"
        "  --help       show this text\n"
        "\n"
        "Play with the left mouse button or a finger. R turns the device between landscape and\n"
        "portrait, Shift+R a quarter on through all four turns.\n"
        "Progress is kept in $XDG_DATA_HOME/morvane/ (default ~/.local/share/morvane/).\n"
        "\n"
        "Settings, from the environment:\n";
    for (const sSettingInfo& info : allSettings()) {
        text += concat("  ", info.variable, "\n      ", info.meaning, '\n');
        if (!info.is_secret && *info.fallback)
            text += concat("      default: ", info.fallback, '\n');
    }
    return text;
}

}  // namespace desktop
