#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <vector>

#include "engine/graphics.h"

namespace desktop {

/// Draws a frame with OpenGL ES 2. Neighbours with the same texture and blend go out in one call.
class GlCanvas : public engine::Canvas {
public:
    /// Needs a current context. Throws when its shaders cannot be built.
    GlCanvas();
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;
    ~GlCanvas() override { glDeleteProgram(m_program); }

    /// Clears the window. `viewport` is in its pixels, y up, and `to_viewport` maps design units to
    /// pixels from the viewport's corner.
    void begin(const engine::Rect& viewport, const engine::Affine& to_viewport);
    void end() { flush(); }

    void drawSprite(const engine::Quad& quad, engine::Texture& texture,
                    const engine::TextureArea& area, engine::Blend blend) override;
    void drawText(const engine::Quad& quad, engine::TextImage& text) override;

private:
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 uv;
        std::array<GLubyte, 4> colour;
    };

    bool isOutside(const engine::Affine& to_pixels, engine::Size size) const;
    /// `quad` is placed in the viewport's pixels; `uv` is from the texture's top-left corner.
    void add(const engine::Quad& quad, GLuint texture, const engine::Rect& uv, engine::Blend blend);
    void flush();

    GLuint m_program;
    engine::Size m_viewport;
    engine::Affine m_to_viewport;
    std::vector<Vertex> m_batch;
    GLuint m_texture = 0;
    engine::Blend m_blend;
};

}  // namespace desktop
