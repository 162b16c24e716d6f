#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics.h"
#include "engine/node.h"

namespace engine {

/// A rectangle of a texture, drawn at the rectangle's size. Without a texture it draws nothing.
class Sprite : public Node {
public:
    /// Shows the whole image. Returns false, leaving the sprite empty, when it cannot be read.
    bool initWithFile(const std::string& name);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    void prefetchTexture() const {
        if (m_texture) m_texture->prefetch();
    }

    /// In design units, from the texture's top-left corner. Setting it undoes any shift.
    Rect textureRect() const;
    void setTextureRect(const Rect& rect) {
        m_rect = rect;
        m_shift = {};
    }
    /// What is added to the texture coordinates of all four corners.
    Vec2 textureShift() const { return m_shift; }
    void setTextureShift(Vec2 shift) { m_shift = shift; }

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

    Size size() const override { return textureRect().size(); }

protected:
    void draw(Canvas& canvas, const Affine& to_scene, float opacity) override;

private:
    std::shared_ptr<Texture> m_texture;
    std::optional<Rect> m_rect;  // none for the whole image, whose size may not be known yet
    Vec2 m_shift;
    Blend m_blend;
};

}  // namespace engine
