#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink g_sink;

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A line may quote what a file holds, and one line stays one line.
std::string escaped(std::string_view line) {
    std::string text;
    for (const char c : line) {
        if (!isControl(c)) {
            text += c;
            continue;
        }
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
        text += code;
    }
    return text;
}

}  // namespace

void setLogSink(LogSink sink) { g_sink = std::move(sink); }

void log(LogLevel level, std::string_view line) {
    if (!g_sink) return;
    if (std::ranges::any_of(line, isControl)) return g_sink(level, escaped(line));
    g_sink(level, line);
}

}  // namespace engine
