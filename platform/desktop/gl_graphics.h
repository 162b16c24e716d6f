/*
 * Hands out textures and sized fonts, starting SDL_ttf with the object and stopping it at the end.
 * Fonts of different sizes from one path share a typeface.
 */
#pragma once

#include <map>

#include "desktop/image_texture.h"
#include "desktop/typeface.h"

namespace desktop {

/// Makes the textures and fonts that `GlCanvas` draws. They must not outlive it.
class GlGraphics : public engine::Graphics {
public:
    GlGraphics() { TTF_Init(); }
    ~GlGraphics() override { TTF_Quit(); }

    std::shared_ptr<engine::Texture> loadTexture(const std::string& path) override {
        return ImageTexture::load(path, m_decoders);
    }

    std::shared_ptr<engine::Font> loadFont(const std::string& path, float size) override {
        // The map does not keep a typeface alive: once its last user is gone, the next request
        // opens the file again.
        std::shared_ptr<Typeface> typeface = m_typefaces[path].lock();
        if (!typeface) m_typefaces[path] = typeface = Typeface::open(path);
        return typeface && size > 0 ? std::make_shared<SizedFont>(typeface, size) : nullptr;
    }

private:
    Decoders m_decoders;
    std::map<std::string, std::weak_ptr<Typeface>> m_typefaces;
};

}  // namespace desktop
