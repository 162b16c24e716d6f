#include "engine/log.h"

#include <utility>

namespace engine {
namespace {

LogSink g_sink;

}  // namespace

void setLogSink(LogSink sink) { g_sink = std::move(sink); }

void log(LogLevel level, std::string_view line) {
    if (g_sink) g_sink(level, line);
}

}  // namespace engine
