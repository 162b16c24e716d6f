#include "desktop/sdl.h"

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace desktop
