// The screen tour's pictures, which are to show each screen as the player sees it.

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "desktop/sdl.h"
#include "engine/log.h"
#include "framework/localize.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/screen_tour.h"

namespace {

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
            EXPECT_LT(desktop::meanDifference(*upright, *upside_down), 0.01);
        }
    }
}

const TourStop& stopNamed(const std::vector<TourStop>& tour, std::string_view name) {
    return *std::ranges::find(tour, name, &TourStop::name);
}

// The tour moves the tutorial on where the hand points as the player sees it, so that each help
// stop opens its own page whatever the shape of the screen and however the device is held.
TEST(ScreenTour, ReachesEachHelpPageInAllFourTurns) {
    pugi::xml_document help;
    help.load_string(FakeFiles().asset("xml/helphandmenu.xml").value().c_str());
    const pugi::xml_node pages = help.child("main").child("HelpMenu");
    for (const TourStop& stop : screenTour()) {
        if (!stop.name.starts_with("help_")) continue;
        std::string page = stop.name.substr(5);
        if (page.ends_with("_turned")) page.resize(page.size() - 7);
        const int title =
            pages.child(page.c_str()).child("big_name_txt").attribute("Id_localize").as_int();
        for (const Size frame : kScreenShapes) {
            for (const Held held : {Held::Upright, Held::Left, Held::UpsideDown, Held::Right}) {
                SCOPED_TRACE(engine::concat(stop.name, " held ", static_cast<int>(held), " at ",
                                            static_cast<int>(frame.width), 'x',
                                            static_cast<int>(frame.height)));
                GameHost game;
                game.frame_size = frame;
                try {
                    stop.reach(game, "en", held);
                } catch (const std::exception& error) {
                    ADD_FAILURE() << error.what();
                    continue;
                }
                sGameLangLib words;
                ASSERT_TRUE(cLocalize::getInstance()->getNewString(words, title)) << page;
                EXPECT_EQ(game.textOf("big_name_txt"), words.text);
            }
        }
    }
}

// A walk that gets no further than the stop before it is told, though the hand, the pieces and the
// water go on moving; two stops that differ by no more than a dialog's bonuses are not.
TEST(ScreenTour, TellsAStopThatShowsWhatTheStopBeforeItShowed) {
    const std::vector<TourStop> tour = screenTour();
    const auto sight = [&](std::string_view name, Held held, float later = 0) {
        GameHost game;
        stopNamed(tour, name).reach(game, "en", held);
        game.run(later);
        return sightOf(game.scene());
    };
    RepeatCheck check;
    check.see("start", "en portrait", sight("start", Held::Left));
    EXPECT_NO_THROW(check.see("start_bonuses", "en portrait", sight("start_bonuses", Held::Left)));
    EXPECT_NO_THROW(check.see("help_select", "en portrait", sight("help_select", Held::Left)));
    EXPECT_NO_THROW(check.see("help_select", "en landscape", sight("help_select", Held::Upright)));
    try {
        check.see("help_move", "en portrait", sight("help_select", Held::Left, 0.7F));
        ADD_FAILURE() << "the repeat went unseen";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("help_move"),
                                                 testing::HasSubstr("help_select")));
    }
}

}  // namespace
