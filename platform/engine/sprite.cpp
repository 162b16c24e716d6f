#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {

bool Sprite::initWithFile(const std::string& name) {
    m_texture = resources().texture(name);
    m_rect.reset();
    return m_texture != nullptr;
}

Rect Sprite::textureRect() const {
    if (m_rect) return *m_rect;
    if (!m_texture) return {};
    const Size pixels = m_texture->pixelSize();
    return {0, 0, pixels.width / view().contentScale(), pixels.height / view().contentScale()};
}

void Sprite::draw(Canvas& canvas, const Affine& to_scene, float opacity) {
    const Rect rect = textureRect();
    if (!m_texture || rect.width <= 0 || rect.height <= 0) return;
    const float k = view().contentScale();
    const Rect pixels{rect.x * k, rect.y * k, rect.width * k, rect.height * k};
    canvas.drawSprite({.transform = to_scene, .size = rect.size(), .opacity = opacity}, *m_texture,
                      {pixels, m_shift}, m_blend);
}

}  // namespace engine
