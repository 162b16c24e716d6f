/*
 * Silences stderr by pointing its descriptor at /dev/null and back, and measures how far two
 * pictures differ.
 */
#include "desktop/sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

MutedStderr::MutedStderr() : m_saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (m_saved >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStderr::~MutedStderr() {
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
}

double meanDifference(const SDL_Surface& one, const SDL_Surface& other) {
    if (one.w != other.w || one.h != other.h) return 1;
    // Raw bytes are compared, alpha and row padding included, so both pictures need the same pixel
    // format and pitch.
    const auto* const a = static_cast<const unsigned char*>(one.pixels);
    const auto* const b = static_cast<const unsigned char*>(other.pixels);
    const int bytes = one.pitch * one.h;
    long long sum = 0;
    for (int i = 0; i < bytes; ++i) sum += std::abs(a[i] - b[i]);
    return static_cast<double>(sum) / bytes / 255;
}

}  // namespace desktop
