/*
 * Prepares pictures for OpenGL and uploads them as textures with linear filtering.
 */
#include "desktop/gl_texture.h"

#include <span>

namespace desktop {

Surface premultiplied(Surface picture) {
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!picture) return nullptr;
    // Walks the pixels as one run, so the rows must have no padding between them.
    const auto count = static_cast<std::size_t>(picture->w) * picture->h;
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(picture->pixels), count)) {
        if (pixel.a == SDL_ALPHA_OPAQUE) continue;
        const auto scaled = [&](Uint8 value) {
            // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            return static_cast<Uint8>((value * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return picture;
}

GlTexture::GlTexture(const SDL_Surface& rgba)
    : m_size{static_cast<float>(rgba.w), static_cast<float>(rgba.h)} {
    glGenTextures(1, &m_name);
    // Goes first because it also binds the texture that the calls below act on. The minifying
    // filter must be set too, as GL's default expects mipmaps and none are made.
    setWrap(GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.w, rgba.h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.pixels);
}

void GlTexture::setWrap(GLint mode) const {
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace desktop
