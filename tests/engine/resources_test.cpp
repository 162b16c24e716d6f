/*
 * Tests how long unused textures stay loaded, that a missing file is reported once, and that a
 * label typesets its text only when it changes. The Resources fixture is both the test and the
 * headless host, so its files, graphics and warnings can be set and read directly, and run() lets
 * time pass between loading and checking.
 */
#include "engine/resources.h"

#include <gtest/gtest.h>

#include "engine/label.h"
#include "support/headless_host.h"

namespace {

struct Resources : testing::Test, HeadlessHost {
    Resources() { launchEmptyScene(); }

    // The same number gives the same name, so a repeated call shows whether the texture was kept.
    std::shared_ptr<engine::Texture> load(int number) {
        const std::string name = std::to_string(number) + ".png";
        files.setAsset(name, "");
        return engine::resources().texture(name);
    }
};

TEST_F(Resources, TheLongestUnusedTexturesAreReleasedBeyondTheBudget) {
    const auto held = load(0);
    // No shared pointer stays in the test, so only the resources can keep this texture alive.
    const std::weak_ptr oldest = load(1);
    // Counts every texture as large as `held` and rounds down: a budget of 100 with textures of 30
    // would give 3.
    const int fitting = static_cast<int>(engine::Resources::kIdleTextureBytes / held->bytes());
    run(1);
    EXPECT_FALSE(oldest.expired());

    // With number 1 that makes `fitting` + 1 unused textures, one too many: in the example 4 times
    // 30 is 120. `held` is in use and does not count.
    for (int i = 0; i < fitting; ++i) load(2 + i);
    run(1);
    EXPECT_TRUE(oldest.expired());
    const int loaded = graphics.textures_loaded;
    EXPECT_EQ(load(0), held);
    // Number 2 is now the longest unused, so finding it still loaded shows that no more was
    // released than needed.
    load(2);
    EXPECT_EQ(graphics.textures_loaded, loaded);
}

TEST_F(Resources, AMissingFileWarnsOnceByName) {
    // The second round must add nothing to the three warnings, even after time has passed.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(engine::resources().texture("no.png"));
        EXPECT_FALSE(engine::Label::create("A", "no.ttf", 12));
        EXPECT_EQ(engine::resources().soundPath("no.ogg"), "");
        run(1);
    }
    ASSERT_EQ(warnings.size(), 3U);
    EXPECT_TRUE(warnings[0].starts_with("no.png"));
    EXPECT_TRUE(warnings[1].starts_with("no.ttf"));
    EXPECT_TRUE(warnings[2].starts_with("no.ogg"));
}

TEST(Labels, AreSetAgainOnlyForANewText) {
    struct CountingFont : engine::Font {
        std::unique_ptr<engine::TextImage> typeset(const std::string&) override {
            struct Image : engine::TextImage {
                engine::Size size() override { return {}; }
            };
            ++count;
            return std::make_unique<Image>();
        }
        int count = 0;
    };
    const auto font = std::make_shared<CountingFont>();
    engine::Label label("12", font);
    for (const char* text : {"12", "12", "13"}) {
        label.setText(text);
        // Asking for the size makes sure the text is typeset by now, should the label put that
        // off. "12" costs one typesetting and "13" the second.
        label.size();
    }
    EXPECT_EQ(font->count, 2);
}

}  // namespace
