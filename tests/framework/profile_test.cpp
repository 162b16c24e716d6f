#include <climits>
#include <regex>

#include "framework_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Profile : FrameworkTest {
    void saveTemplateWith(const std::string& attribute, const std::string& value) {
        files.setSaved("datag4.xml", std::regex_replace(*files.asset("xml/datag4.xml"),
                                                        std::regex(" " + attribute + "=\"[^\"]*\""),
                                                        " " + attribute + "=\"" + value + '"'));
    }
};

TEST_F(Profile, TheFirstRunPicksAnIdAndALanguageAndLaterRunsKeepThem) {
    device.language_code = "ja";
    device.clock += std::chrono::microseconds(123'456);
    ASSERT_TRUE(loadProfile().fistrun());
    const std::string id = cProfile::getInstance()->UniqueId;
    EXPECT_THAT(id,
                testing::MatchesRegex("12345[0-9f]{3}-[0-9f]{4}-4[0-9f]{3}-a[0-9f]{3}-[0-9f]{12}"));

    device.language_code = "nl";
    cProfile& profile = loadProfile();
    EXPECT_FALSE(profile.fistrun());
    EXPECT_EQ(profile.UniqueId, id);
    EXPECT_EQ(profile.Lang, 7);
    EXPECT_EQ(profile.TimeWaitDayBonus, wallClockSeconds());
    EXPECT_THAT(hits(), ElementsAre("Users/CreateID/success/5", "Users/CreateID/success/2",
                                    "Users/CreateID/success/5", "Users/Returns/Level/0"));
}

TEST_F(Profile, PlayersWhoStartAtTheSameMomentGetTheirOwnIdsAndTheGamesDrawsStay) {
    std::srand(1);
    const int first_draw = std::rand();
    std::array<std::string, 2> ids;
    for (std::string& id : ids) {
        files.setSaved("datag4.xml", std::nullopt);
        std::srand(1);
        ASSERT_TRUE(loadProfile().fistrun());
        id = cProfile::getInstance()->UniqueId;
        EXPECT_EQ(std::rand(), first_draw) << "the game's generator is left as it was";
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(Profile, ChangesSurviveARestart) {
    cProfile& before = loadProfile();
    before.Gold = 77;
    before.count_star_world[1] = 12;
    before.TimeWait = 5'000'000'000;
    before.World = 1;
    before.updateSunduk(4);
    before.setMusicPlay(false);

    const cProfile& after = loadProfile();
    EXPECT_EQ(after.Gold, 77);
    EXPECT_EQ(after.count_star_world[1], 12);
    EXPECT_EQ(after.TimeWait, 5'000'000'000);
    EXPECT_FALSE(after.PlayMusic);
    EXPECT_TRUE(after.levelRecord(1, 4).get<bool>("Sunduk_open"));
    EXPECT_FALSE(after.levelRecord(0, 4).get<bool>("Sunduk_open"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Profile, ASavedCopyTakesTheLevelPlacesOfTheShippedMapAndKeepsItsOwnProgress) {
    cProfile& before = loadProfile();
    before.levelRecord(0, 1).getXmlNode().attribute("status").set_value(1);
    before.levelRecord(0, 1).getXmlNode().attribute("Pos").set_value("1 2");
    before.saveProgress();
    ASSERT_THAT(*files.saved("datag4.xml"), HasSubstr("Pos=\"1 2\""));

    const cProfile& after = loadProfile();
    const std::string shipped = cXml::loadAsset("xml/datag4.xml")
                                    ->getElement("main")
                                    .first_element_by_path("Progress/world_1/level_2")
                                    .attribute("Pos")
                                    .value();
    EXPECT_EQ(after.levelRecord(0, 1).get<std::string>("Pos"), shipped);
    EXPECT_TRUE(after.levelRecord(0, 1).get<bool>("status"));
}

TEST_F(Profile, TheLifeClockStartsWithTheFirstLifeSpentAndLivesStopAtZero) {
    cProfile& profile = loadProfile();
    profile.Level = 12;
    const auto start = wallClockSeconds();
    for (int i = 0; i < 6; ++i) {
        profile.minusLife();
        skipTime(std::chrono::seconds(10));
    }
    EXPECT_EQ(profile.TimeWait, start);
    EXPECT_EQ(profile.Life, 0);
    EXPECT_THAT(hits(),
                ElementsAre(testing::_, "GamePlay/MinusLife/12/5", "GamePlay/MinusLife/12/6"));
}

TEST_F(Profile, MilestonesAreReportedOnce) {
    cProfile& profile = loadProfile();
    while (profile.Level < kLevelCount) profile.pluslevel();
    profile.openWorld(1);
    profile.openWorld(1);
    EXPECT_EQ(hits().size(), 11U);
    EXPECT_THAT(hits(), testing::IsSupersetOf({"GameProgress/level_41/World/41",
                                               "GameProgress/Compleate_game/World/119",
                                               "Worlds/Open/World/1"}));
}

TEST_F(Profile, AHitCarriesTheSettingsAndIsNotSentWithoutAnEndpoint) {
    device.variables["MORVANE_ANALYTICS_PROPERTY"] = "P-1";
    device.variables["MORVANE_ANALYTICS_APP_ID"] = "app";
    saveTemplateWith("ver", "2.5");
    cProfile& profile = loadProfile();
    profile.UniqueId = "me";
    profile.SendStatistic("screenview", "cd=WinLevel", 12);
    device.variables["MORVANE_ANALYTICS_URL"] = "";
    profile.SendStatistic("screenview", "cd=MainMenu");
    EXPECT_EQ(http.urls.back(),
              "http://hits.test/?v=1&tid=P-1&cid=me&t=screenview&cd=WinLevel12&an=MorvaneAndroid"
              "&av=2.5&aid=app&aiid=com.android.vending");
}

TEST_F(Profile, NumbersFromTheFileAreBroughtIntoRange) {
    struct {
        const char* attribute;
        const char* stored;
        int cProfile::*field;
        int loaded;
    } const cases[] = {{"Life", "-2", &cProfile::Life, 0},
                       {"World", "3", &cProfile::World, 2},
                       {"OpenWorld", "-1", &cProfile::OpenWorld, 0},
                       {"Level", "999", &cProfile::Level, 120},
                       {"Gold", "99999999999", &cProfile::Gold, INT_MAX}};
    for (const auto& [attribute, stored, field, loaded] : cases) {
        saveTemplateWith(attribute, stored);
        EXPECT_EQ(loadProfile().*field, loaded) << attribute;
        EXPECT_THAT(std::exchange(warnings, {}),
                    ElementsAre(testing::StartsWith(files.writableFolder() + "datag4.xml: ")));
    }
    cProfile& profile = loadProfile();
    profile.pluslife(INT_MAX);
    EXPECT_EQ(profile.Life, INT_MAX);
}

TEST_F(Profile, ALangThatNamesNoLanguageLoadsAsEnglishWithAWarningAboutThePlayersFile) {
    for (const char* stored : {"99", "-1", "2147483647", "5", "9", "10"}) {
        SCOPED_TRACE(stored);
        saveTemplateWith("Lang", stored);
        EXPECT_EQ(loadProfile().Lang, cLocalize::kEnglish);
        sGameLangLib play;
        ASSERT_TRUE(cLocalize::getInstance()->getNewString(play, 1));
        EXPECT_EQ(play.text, "Play");
        EXPECT_THAT(
            std::exchange(warnings, {}),
            ElementsAre(testing::AllOf(testing::StartsWith(files.writableFolder() + "datag4.xml: "),
                                       HasSubstr(std::string("Lang ") + stored))));
    }
    saveTemplateWith("Lang", "3");
    EXPECT_EQ(loadProfile().Lang, 3);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Profile, DamagedProgressIsSetAsideAndTheTemplateTakesOver) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "datag4.xml.damaged"},
        {"<main><PlayerBonus Gold='9", "datag4.xml.damaged2"},
        {"<other/>", "datag4.xml.damaged3"},
        {"<main/>", "datag4.xml.damaged4"}};
    for (const auto& [damaged, kept_as] : cases) {
        files.setSaved("datag4.xml", damaged);
        EXPECT_TRUE(loadProfile().fistrun());
        EXPECT_EQ(files.saved(kept_as), damaged);
        EXPECT_THAT(std::exchange(warnings, {}), Contains(HasSubstr(kept_as)));
        EXPECT_EQ(loadProfile().Life, 5);
    }
}

TEST_F(Profile, DamagedProgressThatCannotBeMovedIsNeverOverwritten) {
    files.setSaved("datag4.xml", "<main");
    files.writable = false;
    cProfile& profile = loadProfile();
    files.writable = true;
    profile.saveProgress();
    EXPECT_EQ(files.saved("datag4.xml"), "<main");
    EXPECT_THAT(warnings.back(), HasSubstr("cannot be saved"));
}

TEST_F(Profile, CuesFollowTheirSwitchesWhichAreSaved) {
    loadProfile();
    const auto screen = screenOf(
        "<Tune><Sound file='tune.ogg' music='true'/></Tune><Click><Sound "
        "file='click.ogg'/></Click>");
    const cMusic tune = screen.sound("Tune");
    const cMusic click = screen.sound("Click");
    tune.Play();
    click.Play();
    EXPECT_EQ(audio.music, "tune");
    EXPECT_EQ(audio.music_volume, 0.5);
    EXPECT_THAT(audio.effects, ElementsAre("click"));

    EXPECT_TRUE(cMusicControl::getInstance()->setMusicMute());
    EXPECT_TRUE(cMusicControl::getInstance()->setSoundMute());
    loadProfile();
    tune.Play();
    click.Play();
    EXPECT_TRUE(audio.music_paused);
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_FALSE(cMusicControl::getInstance()->setMusicMute());
    EXPECT_FALSE(audio.music_paused);
}

}  // namespace
