#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

/// A C library's handle, given back by `Release`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// The mean difference of two pictures, from 0 for the same to 1 for black and white; 1 for two of
/// different sizes.
double meanDifference(const SDL_Surface& one, const SDL_Surface& other);

/// Sends stderr nowhere while it lives. The system's display and sound libraries print pages of
/// their own about every device they try; we report the outcome in one line.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int m_saved;
};

}  // namespace desktop
