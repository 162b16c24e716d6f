#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

enum class LogLevel { Debug, Warning };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// The host decides where lines go. Without a sink they are dropped.
void setLogSink(LogSink sink);
void log(LogLevel level, std::string_view line);

/// Joins texts and whole numbers: `concat("world_", 2)`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

template <class... Pieces>
void logDebug(const Pieces&... pieces) {
    log(LogLevel::Debug, concat(pieces...));
}

/// For bad input and failed services. The shipped game never warns.
template <class... Pieces>
void logWarning(const Pieces&... pieces) {
    log(LogLevel::Warning, concat(pieces...));
}

}  // namespace engine
