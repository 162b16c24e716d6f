/*
 * Tests the way from launch to the title screen, what is reported when the player leaves or closes
 * the game, and the title's language menu. launch(appInit()) stops at the logo, before any frame
 * has passed, while start() goes on to the title. The reports are read through hits(), and what
 * must outlast a restart through savedProgress().
 */
#include "flow/app_delegate.h"
#include "flow_fixture.h"
#include "store/store.h"

namespace {

using Launch = FlowTest;
using Title = FlowTest;

TEST_F(Launch, ShowsTheLogoForAFrameAndThenTheTitle) {
    launch(appInit());
    EXPECT_TRUE(sees("Logo"));
    // Leaving and coming back while the logo stands reports nothing; the first reports come with
    // the title.
    engine::Engine::get().enterBackground();
    engine::Engine::get().enterForeground();
    EXPECT_THAT(hits(), IsEmpty());

    step();
    EXPECT_FALSE(sees("Logo"));
    EXPECT_TRUE(sees("GameName"));
    EXPECT_EQ(audio.music, "music_menu");
    EXPECT_THAT(hits(),
                ElementsAre("Users/CreateID/success/5", "Users/CreateID/success/2", "MainMenu"));
}

TEST_F(Launch, FitsTheDesignToTheFrame) {
    const struct {
        Size frame;
        // The first two widths follow from a height of 320: 320 * 1280 / 720 is 568.9 and 320 *
        // 1024 / 768 is 426.7. The last frame would get 400 that way but shows 480. The logo's
        // centre stays at 160 in all three.
        float visible_width;
    } cases[] = {{{1280, 720}, 568.9F}, {{1024, 768}, 426.7F}, {{1280, 1024}, 480}};
    for (const auto& shape : cases) {
        frame_size = shape.frame;
        launch(appInit());
        EXPECT_NEAR(engine::view().visibleSize().width, shape.visible_width, 0.1);
        EXPECT_NEAR(centreOf(*findPicture("Logo")).y, 160, 0.1);
    }
}

TEST_F(Launch, TopsUpTheStoreButNotThePlayerAndLogsNoSecret) {
    // Both values begin with "hush", so one search of the log covers them.
    device.variables["MORVANE_STORE_SECRET"] = "hush-secret";
    device.variables["MORVANE_STORE_PUBLIC_KEY"] = "hush-key";
    setProgress("Gold", 7);
    start();
    EXPECT_EQ(store::Store::get().itemBalance("currency_gold"), 10000);
    EXPECT_EQ(savedProgress("Gold"), 7);
    EXPECT_FALSE(sees("back_success"));
    EXPECT_THAT(debug_lines, Not(Contains(HasSubstr("hush"))));
}

TEST_F(Launch, LeavingAndClosingAreReportedWithTheLevel) {
    setCampaignAt(7);
    start();
    // The list below is matched exactly, so the reports of the start have to go first.
    http.urls.clear();
    engine::Engine::get().enterBackground();
    EXPECT_FALSE(engine::Engine::get().isRunning());
    engine::Engine::get().enterForeground();
    EXPECT_TRUE(engine::Engine::get().isRunning());
    quit();
    EXPECT_THAT(hits(), ElementsAre("leaveGame_7", "destroyGame_7"));
}

TEST_F(Title, ALanguageChangesTheTitleAtOnceAndSurvivesARestart) {
    start();
    const auto words = [&] { return std::pair{textOf("txt_lang"), textOf("StartSinglePlayer")}; };
    const auto flagSize = [&] {
        const auto& on_button = findPicture("ButtonFlag")->sprite().children();
        // The flag is the first child of the button's sprite. The cast is to a reference, so a
        // child of another type throws instead of giving null.
        return dynamic_cast<const cPicture&>(*on_button.front()).sprite().boundingBox().size();
    };
    const auto english = words();
    const Size full_flag = flagSize();
    tap("ButtonFlag");
    tap("russia");
    const auto russian = words();
    EXPECT_NE(russian.first, english.first);
    EXPECT_NE(russian.second, english.second);
    // The flag's size is compared only after a second, when the change of flag is over.
    run(1);
    EXPECT_EQ(flagSize(), full_flag);
    EXPECT_FALSE(sees("xml/langmenu.xml"));
    EXPECT_EQ(savedProgress("Lang"), 6);

    // Starts the game anew, so the language can come only from what was saved.
    start();
    EXPECT_EQ(words(), russian);
}

TEST_F(Title, ItsButtonsRestWhileTheLanguageMenuIsOpen) {
    device.variables["MORVANE_SHARE_PAGE"] = "https://share.test/";
    start();
    tap("ButtonFlag");
    // Stays without effect while the menu is open; the same tap after Exit opens the page, which
    // shows that the button itself works.
    tap("button_facebook");
    EXPECT_THAT(device.opened_pages, IsEmpty());
    tap("xml/langmenu.xml>Exit");
    tap("button_facebook");
    EXPECT_THAT(device.opened_pages, ElementsAre("https://share.test/"));
}

}  // namespace
