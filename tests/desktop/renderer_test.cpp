#include <SDL_image.h>
#include <gtest/gtest.h>

#include "desktop/window.h"
#include "framework/screen_builder.h"
#include "support/headless_host.h"
#include "support/process.h"
#include "support/scratch_folder.h"

// The GL driver keeps some memory for good. Once unloaded, it would seem to have leaked it.
extern "C" int dlclose(void*) { return 0; }
// On X, SDL opens the session bus for input methods, and that connection is never given back.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

// The texture is 256 pixels square: red and green above, blue and half-clear white below.
constexpr int kTexturePixels = 256;
constexpr float kQuarter = kTexturePixels / 2 / 3.375F;

desktop::Window offscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return desktop::Window({1280, 720});
}

/// A window that a window system lays out, in a bare X server as a desktop without a window
/// manager has it.
desktop::Window windowOnADisplay() {
    static const VirtualDisplay display;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return desktop::Window({1280, 720});
}

/// Widgets from XML, drawn by the real renderer without a display.
class Rendering : public testing::Test {
protected:
    Rendering() : Rendering(offscreenWindow) {}
    explicit Rendering(desktop::Window (*open_window)()) : window(open_window()) {
        const desktop::Surface picture(SDL_CreateRGBSurfaceWithFormat(
            0, kTexturePixels, kTexturePixels, 32, SDL_PIXELFORMAT_RGBA32));
        const SDL_Color quarters[] = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
        auto* pixel = static_cast<SDL_Color*>(picture->pixels);
        for (int y = 0; y < kTexturePixels; ++y) {
            for (int x = 0; x < kTexturePixels; ++x) *pixel++ = quarters[y / 128 * 2 + x / 128];
        }
        IMG_SavePNG(picture.get(), (folder.path() + "a.png").c_str());
        host.real_graphics = &window.graphics();
        host.launchEmptyScene();
    }

    cScreenBuilder screenOf(const std::string& elements) {
        host.files.setAsset("xml/test.xml", "<main>" + elements + "</main>");
        return cScreenBuilder("xml/test.xml");
    }

    cPicture& add(const std::string& attributes, const std::string& children = "",
                  engine::Node* parent = nullptr) {
        const auto texture =
            std::filesystem::relative(folder.path() + "a.png", engine::resources().fullPath(""));
        return *screenOf("<P><Picture Texture='" + texture.string() + "' " + attributes + ">" +
                         children + "</Picture></P>")
                    .picture("P", parent ? *parent : host.scene());
    }

    void draw() {
        window.draw(engine::Engine::get());
        shot = window.capture();
    }

    Colour pixelAt(int x, int y) const {
        const SDL_Color pixel = static_cast<SDL_Color*>(shot->pixels)[y * shot->w + x];
        return {pixel.r, pixel.g, pixel.b};
    }

    Colour colourAt(Vec2 point) const {
        const Vec2 pixel = engine::view().toFrame(point);
        return pixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    ScratchFolder folder;
    desktop::Window window;
    HeadlessHost host;
    desktop::Surface shot;
};

TEST_F(Rendering, ASpriteShowsItsRectangleInDesignUnitsAndTurnsClockwise) {
    add("Rect='40 0 30 20' Pos='100 100'");
    add("Rect='0 0 75 75' Pos='300 100' Rotate='90'");
    draw();
    EXPECT_EQ(colourAt({114, 109}), kGreen);
    EXPECT_EQ(colourAt({86, 91}), kGreen);
    EXPECT_EQ(colourAt({116, 100}), kBlack);
    EXPECT_EQ(colourAt({100, 111}), kBlack);
    EXPECT_EQ(colourAt({320, 120}), kRed);
    EXPECT_EQ(colourAt({320, 80}), kGreen);
    EXPECT_EQ(colourAt({280, 120}), kBlue);
}

TEST_F(Rendering, SpritesBlendWithWhatIsBehindThem) {
    cPicture& red = add("Rect='2 2 30 30' Pos='200 100' Scale='10 2'");
    add("Rect='40 40 30 30' Pos='100 100'");
    add("Rect='40 2 30 30' Pos='150 100' Blend='1' BlendSrc='GL_ONE' BlendDst='GL_ONE'");
    add("Rect='2 40 30 30' Pos='200 100'").sprite().setOpacity(51);
    add("Rect='2 40 4 40' Pos='25 15' ZSort='-1'", "", &red.sprite());
    draw();
    EXPECT_EQ(colourAt({100, 100}), (Colour{255, 128, 128}));
    EXPECT_EQ(colourAt({150, 100}), (Colour{255, 255, 0}));
    EXPECT_EQ(colourAt({200, 100}), (Colour{204, 0, 51}));
    EXPECT_EQ(colourAt({300, 100}), kRed) << "a child of negative z is behind";
    EXPECT_EQ(colourAt({300, 135}), kBlue);
}

TEST_F(Rendering, AScrollingTextureRepeats) {
    add("Rect='0 2 200 30' Pos='100 100'",
        "<AnimateUV AnimateUV='1' DirectUV='1 0' SpeedUV='0.5'/>");
    const Vec2 fifth_stripe{4.5F * kQuarter, 100};
    for (const Colour expected : {kRed, kGreen, kRed}) {
        draw();
        EXPECT_EQ(colourAt(fifth_stripe), expected);
        host.run(1);
    }
}

TEST_F(Rendering, TextIsCentredColouredAndSharpAtAnyScale) {
    cText& text = *screenOf("<T Ttf='ttf/comfortaa.ttf' Text='I' Size='40' Color='0 255 0'/>")
                       .text("T", host.scene());
    text.setPosition({100, 100});
    text.setScale(3);
    draw();
    draw();
    EXPECT_EQ(colourAt({100, 140}), kGreen);
    EXPECT_EQ(colourAt({100, 60}), kGreen);
    EXPECT_EQ(colourAt({100, 152}), kBlack);
    EXPECT_EQ(colourAt({100, 48}), kBlack);
    int blurred = 0;
    for (int x = 0; x < shot->w; ++x) {
        blurred += pixelAt(x, 495) != kGreen && pixelAt(x, 495) != kBlack;
    }
    EXPECT_LE(blurred, 2) << "one pixel on each side of the stem";
}

TEST_F(Rendering, AControlIsHitExactlyWhereItIsDrawnInAllFourRotations) {
    cPicture& panel = add("Rect='2 2 30 20' Pos='280 160'");
    const cPicture& control = add("Rect='40 2 30 14' Pos='70 50'", "", &panel.sprite());
    for (const float angle : {0.0F, -90.0F, 90.0F, -180.0F}) {
        panel.sprite().setRotation(angle);
        draw();
        int hits = 0;
        for (float x = 180.5; x < 380; x += 2) {
            for (float y = 60.5; y < 260; y += 2) {
                const bool is_hit = control.PictureBoundingBox({x, y});
                ASSERT_EQ(is_hit, colourAt({x, y}) == kGreen) << angle << ": " << x << ' ' << y;
                hits += is_hit;
            }
        }
        EXPECT_EQ(hits, 15 * 7);
    }
}

class RenderingOnADisplay : public Rendering {
protected:
    RenderingOnADisplay() : Rendering(windowOnADisplay) {}

    /// The pixel that far across and down the window, in shares of its width and height.
    Colour shareAt(float across, float down) const {
        return pixelAt(static_cast<int>(across * static_cast<float>(shot->w)),
                       static_cast<int>(down * static_cast<float>(shot->h)));
    }
};

// Whatever the window system shows until then, the first frame that the game draws after a turn
// fills the window in its new shape.
TEST_F(RenderingOnADisplay, TheFirstFrameAfterATurnIsDrawnForTheWindowsNewShape) {
    // Red in the frame's lower left corner, blue in its upper right one.
    add("Rect='2 2 30 30' Pos='20 20'");
    add("Rect='2 130 30 30' Pos='548 300'");
    window.turnTo(1);
    draw();
    EXPECT_GT(shot->h, shot->w);
    // A quarter clockwise, the lower left corner is at the top and the upper right one at the foot.
    EXPECT_EQ(shareAt(0.05F, 0.03F), kRed);
    EXPECT_EQ(shareAt(0.95F, 0.97F), kBlue);
    EXPECT_EQ(shareAt(0.95F, 0.03F), kBlack);
    window.turnTo(0);
    draw();
    EXPECT_GT(shot->w, shot->h);
    EXPECT_EQ(shareAt(0.03F, 0.95F), kRed);
    EXPECT_EQ(shareAt(0.97F, 0.05F), kBlue);
}

TEST(Placement, AClickFindsWhatIsDrawnUnderItInAnyWindowAndTurn) {
    const Size frame{1280, 720};
    const Vec2 pixel{300, 100};
    const Vec2 same_point_y_up{300, 620};
    for (const Size window : {frame, Size{720, 1280}, Size{2000, 500}, Size{333, 777}}) {
        for (int turns = 0; turns < 4; ++turns) {
            const desktop::Placement placement(frame, window, turns);
            const Rect& viewport = placement.viewport();
            const Vec2 drawn = placement.toViewport(frame).apply(same_point_y_up);
            const Vec2 clicked =
                placement.toFrame({viewport.x + drawn.x, window.height - viewport.y - drawn.y});
            EXPECT_NEAR(clicked.x, pixel.x, 0.01);
            EXPECT_NEAR(clicked.y, pixel.y, 0.01);
            EXPECT_TRUE(viewport.x == 0 || viewport.y == 0);
        }
    }
    const Vec2 top_right = desktop::Placement(frame, {720, 1280}, 1).toFrame({720, 0});
    EXPECT_NEAR(top_right.x + top_right.y, 0, 0.01) << "clockwise, from the top left";
}

}  // namespace
