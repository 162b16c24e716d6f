#pragma once

#include <memory>

#include "engine/sprite.h"

/// A sprite whose texture can scroll.
class SpriteUV : public engine::Sprite {
public:
    static std::unique_ptr<SpriteUV> CreateUV() { return std::make_unique<SpriteUV>(); }

    /// Makes the texture repeat, so that a shifted or oversized rectangle tiles.
    void setupTexParameters() {
        if (texture()) texture()->setRepeating();
    }
    /// Shifts the texture further, in whole textures.
    void setTextureOffset(engine::Vec2 offset) { setTextureShift(textureShift() + offset); }
};
