/*
 * Turns sprites and lines of text into textured triangles and sends them to OpenGL in batches.
 * begin() sets the viewport and the transform for the frame; the draw calls skip what lies
 * outside, compute corners on the CPU and pass them to add(), which collects vertices as long as
 * texture and blend stay the same. A change of either, or end(), flushes the batch. The batch
 * holds a texture's name alone, so a texture must live until its batch is flushed.
 */
#include "desktop/gl_canvas.h"

#include <cmath>
#include <stdexcept>

#include "desktop/image_texture.h"
#include "desktop/typeface.h"

namespace desktop {
namespace {

using engine::Affine;
using engine::Blend;
using engine::Vec2;

// The values are the attribute locations that the constructor binds and flush() fills.
enum Attribute : GLuint { kPosition, kUv, kColour };

// Positions arrive in clip space already, so quads with different transforms can share one draw
// call.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 colour;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    v_uv = uv;
    v_colour = colour;
})";

// Medium precision may be too coarse to address single texels of a large texture, so high
// precision is taken where the GPU has it.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image;
varying vec2 v_uv;
varying vec4 v_colour;
void main() { gl_FragColor = texture2D(image, v_uv) * v_colour; })";

constexpr Blend kReplace{engine::BlendFactor::One, engine::BlendFactor::Zero};

// How far the baseline lies under the middle of a line, in font sizes. This centres capitals,
// digits and ideographs alike, so that a change of language moves no text.
constexpr float kBaselineDrop = 0.38F;

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it until the program it is attached to is deleted.
    glDeleteShader(shader);
}

float length(Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

GlCanvas::GlCanvas() : m_program(glCreateProgram()) {
    attachShader(m_program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(m_program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(m_program, kPosition, "position");
    glBindAttribLocation(m_program, kUv, "uv");
    glBindAttribLocation(m_program, kColour, "colour");
    glLinkProgram(m_program);
    GLint is_linked = GL_FALSE;
    // A shader that failed to compile makes the link fail too, so this one check covers both.
    glGetProgramiv(m_program, GL_LINK_STATUS, &is_linked);
    if (!is_linked) throw std::runtime_error("the graphics driver cannot build our shaders");
    glUseProgram(m_program);
    for (const Attribute attribute : {kPosition, kUv, kColour}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
}

void GlCanvas::begin(const engine::Rect& viewport, const Affine& to_viewport) {
    m_viewport = viewport.size();
    m_to_viewport = to_viewport;
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glClearColor(0, 0, 0, 1);
    // Clearing ignores the viewport, so any bars around it turn black as well.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlCanvas::drawSprite(const engine::Quad& quad, engine::Texture& texture,
                          const engine::TextureArea& area, Blend blend) {
    const Affine to_pixels = m_to_viewport * quad.transform;
    if (isOutside(to_pixels, quad.size)) return;
    auto& image = static_cast<ImageTexture&>(texture);
    const GlTexture* const gl = image.gl();
    if (!gl) return;

    // Only the fraction of an ever-growing shift matters, and it keeps the precision.
    const auto [width, height] = gl->size();
    // A shift of 1000.25 becomes 0.25, and pixel 64 of a texture 256 wide becomes 0.25.
    const engine::Rect uv{area.pixels.x / width + std::fmod(area.shift.x, 1.0F),
                          area.pixels.y / height + std::fmod(area.shift.y, 1.0F),
                          area.pixels.width / width, area.pixels.height / height};
    // An opaque picture at full opacity hides what is under it, so copying gives the same result
    // without the cost of blending.
    if (image.isOpaque() && quad.opacity == 1 && blend == Blend{}) blend = kReplace;
    add({to_pixels, quad.size, quad.colour, quad.opacity}, gl->name(), uv, blend);
}

void GlCanvas::drawText(const engine::Quad& quad, engine::TextImage& text) {
    const Affine to_pixels = m_to_viewport * quad.transform;
    if (isOutside(to_pixels, quad.size)) return;
    auto& raster = static_cast<RasterText&>(text);
    // Pixels per text unit along the y axis, with the text's own scale included.
    const float seen = length(to_pixels.y_axis);
    raster.prepare(seen, length(m_to_viewport.y_axis));

    const float unit = 1 / raster.pixelsPerUnit();
    const float line_height = raster.fontSize() * engine::Font::kLineHeight;
    // The middle of the top line lies half a line under the top edge. For a height of 100, a line
    // height of 24 and a font size of 20, the baseline is at 100 - 12 - 7.6 = 80.4.
    float baseline = quad.size.height - line_height / 2 - raster.fontSize() * kBaselineDrop;
    for (const Typeface::Line& line : raster.lines()) {
        // A line without a texture draws nothing but still takes up its height.
        if (line.texture) {
            const engine::Size pixels = line.texture->size();
            // The picture's bottom-left corner: with an ascent of 15 and a height of 20 pixels it
            // lies 5 pixels under the baseline.
            const Vec2 corner{0, baseline + (line.ascent - pixels.height) * unit};
            Affine placed = to_pixels * Affine::place(corner, 0, {unit, unit});
            // On the pixel grid, or filtering would blur it.
            placed.origin = {std::round(placed.origin.x), std::round(placed.origin.y)};
            add({placed, pixels, quad.colour, quad.opacity}, line.texture->name(), {0, 0, 1, 1},
                {});
        }
        baseline -= line_height;
    }
}

// Tests the bounding box, so a turned quad near a corner may pass though none of it shows.
bool GlCanvas::isOutside(const Affine& to_pixels, engine::Size size) const {
    const engine::Rect box = to_pixels.bounds(size);
    return box.x >= m_viewport.width || box.y >= m_viewport.height || box.x + box.width <= 0 ||
           box.y + box.height <= 0 || box.width == 0 || box.height == 0;
}

void GlCanvas::add(const engine::Quad& quad, GLuint texture, const engine::Rect& uv, Blend blend) {
    // Must come before the new state is stored, since flush() draws with the old texture and
    // blend.
    if (texture != m_texture || blend != m_blend) flush();
    m_texture = texture;
    m_blend = blend;

    // Colour is scaled along with alpha because the pictures are premultiplied: at opacity 0.5,
    // red 200 becomes 100 and alpha 128. Opacity must stay within 0 to 1 for the result to fit a
    // byte.
    const auto faded = [&](float value) {
        return static_cast<GLubyte>(value * quad.opacity + 0.5F);
    };
    const std::array colour{faded(quad.colour.red), faded(quad.colour.green),
                            faded(quad.colour.blue), faded(255)};
    constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
    for (const auto [x, y] : kCorners) {
        const Vec2 pixel = quad.transform.apply({x * quad.size.width, y * quad.size.height});
        // In a viewport 800 wide, pixel 200 maps to -0.5. The v coordinate is flipped because
        // quads count y upwards and pictures count rows from the top.
        m_batch.push_back(
            {{pixel.x / m_viewport.width * 2 - 1, pixel.y / m_viewport.height * 2 - 1},
             {uv.x + x * uv.width, uv.y + (1 - y) * uv.height},
             colour});
    }
}

void GlCanvas::flush() {
    if (m_batch.empty()) return;
    if (m_blend == kReplace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // The engine's blend factors are passed on as GL constants, so their values must match
        // GL's.
        glBlendFunc(static_cast<GLenum>(m_blend.source), static_cast<GLenum>(m_blend.destination));
    }
    glBindTexture(GL_TEXTURE_2D, m_texture);
    const Vertex& first = m_batch.front();
    // These point into m_batch itself, which must not change before the draw call. GL_TRUE maps
    // the colour bytes to 0 to 1.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_batch.size()));
    m_batch.clear();
}

}  // namespace desktop
