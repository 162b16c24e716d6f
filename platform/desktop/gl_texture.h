#pragma once

#include <GLES2/gl2.h>

#include "desktop/sdl.h"
#include "engine/geometry.h"

namespace desktop {

/// Converts a picture to what `GlTexture` takes: RGBA bytes with premultiplied alpha, which filter
/// without dark fringes. Null gives null. Safe on any thread.
Surface premultiplied(Surface picture);

/// A picture in the GL context, which must outlive it.
class GlTexture {
public:
    explicit GlTexture(const SDL_Surface& rgba);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() { glDeleteTextures(1, &m_name); }

    GLuint name() const { return m_name; }
    engine::Size size() const { return m_size; }
    void setWrap(GLint mode) const;

private:
    GLuint m_name = 0;
    engine::Size m_size;
};

}  // namespace desktop
