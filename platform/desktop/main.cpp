/*
 * Reads the options, checks the settings from the environment, directs the log to stderr and runs
 * the app in the desktop host. Bad input ends with status 2 before the host is made, and a runtime
 * error from the host with status 1.
 */
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "engine/log.h"
#include "flow/app_delegate.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;

void logToStderr(bool verbose) {
    engine::setLogSink([verbose](engine::LogLevel level, std::string_view line) {
        const bool is_warning = level == engine::LogLevel::Warning;
        if (!is_warning && !verbose) return;
        std::fputs(engine::concat(is_warning ? "morvane: warning: " : "", line, '\n').c_str(),
                   stderr);
    });
}

}  // namespace

int main(int argc, char** argv) {
    desktop::Options options;
    try {
        options = desktop::parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        // Comes before the settings are checked, so the help can be read even when one is wrong.
        // The status is 1 if the text cannot be written.
        if (options.help) return std::fputs(desktop::helpText().c_str(), stdout) < 0;
        desktop::checkSettings();
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "morvane: %s (see --help)\n", error.what());
        return kExitBadUsage;
    }

    logToStderr(options.verbose);
    try {
        desktop::DesktopHost(options.frame).run(appInit());
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "morvane: %s\n", error.what());
        return kExitFailure;
    }
}
