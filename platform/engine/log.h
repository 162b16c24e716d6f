#pragma once

#include <charconv>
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

/// What `concat` can join: texts, characters and numbers.
template <class Piece>
concept Joinable =
    std::is_arithmetic_v<Piece> || std::is_convertible_v<const Piece&, std::string_view>;

/// Joins texts, characters and numbers: `concat("world_", 2)`, `concat(0.25F, 's')`. A number
/// that is not whole is written in the fewest digits that read back as the same number.
template <Joinable... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_same_v<Piece, char>) {
            text += piece;
        } else if constexpr (std::is_floating_point_v<Piece>) {
            char digits[32];
            text.append(digits, std::to_chars(digits, digits + sizeof digits, piece).ptr);
        } else if constexpr (std::is_arithmetic_v<Piece>) {
            text += std::to_string(piece);
        } else {
            text += std::string_view(piece);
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
