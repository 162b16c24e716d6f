// The screen tour's pictures, which are to show each screen as the player sees it.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/sdl.h"
#include "support/process.h"
#include "support/scratch_folder.h"

namespace {

/// The mean difference of two pictures of one size, from 0 for the same to 1 for black and white.
double difference(const SDL_Surface& one, const SDL_Surface& other) {
    const auto* const a = static_cast<const unsigned char*>(one.pixels);
    const auto* const b = static_cast<const unsigned char*>(other.pixels);
    const int bytes = one.pitch * one.h;
    long long sum = 0;
    for (int i = 0; i < bytes; ++i) sum += std::abs(a[i] - b[i]);
    return static_cast<double>(sum) / bytes / 255;
}

desktop::Surface picture(const std::string& path) {
    desktop::Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) ADD_FAILURE() << path << ": " << IMG_GetError();
    return loaded;
}

// The title stands upright in every turn, so a picture that reads as the player sees it is the
// same held either way up. One that was turned wrongly differs by about a third.
TEST(Screenshots, ShowTheTitleAsThePlayerSeesItInAllFourTurns) {
    const ScratchFolder folder;
    ASSERT_EQ(Process({MORVANE_SCREENSHOTS, folder.path(), "title", "480", "320"}).finish(), 0);
    for (const char* language : {"en", "de", "ru", "zh"}) {
        for (const char* shape : {"landscape", "portrait"}) {
            SCOPED_TRACE(std::string(language) + " " + shape);
            const std::string name = folder.path() + "title-" + language + "-" + shape;
            const desktop::Surface upright = picture(name + ".jpg");
            const desktop::Surface upside_down = picture(name + "_upside_down.jpg");
            ASSERT_TRUE(upright && upside_down);
            EXPECT_EQ(upright->w > upright->h, shape == std::string("landscape"));
            ASSERT_EQ(upright->w, upside_down->w);
            ASSERT_EQ(upright->h, upside_down->h);
            EXPECT_LT(difference(*upright, *upside_down), 0.01);
        }
    }
}

}  // namespace
