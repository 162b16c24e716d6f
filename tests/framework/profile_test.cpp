/*
 * Writes progress files of many kinds, loads them through loadProfile() and checks what the
 * profile holds, which warnings are raised and what is on disk afterwards. Each call of
 * loadProfile() is a restart, so two in a row show whether a value survived or a repair lasted.
 * The saved file, the aside copies, the warnings and the device stay between restarts, which is
 * why the tests empty or remove them between steps. Usable values are kept, the shipped file fills
 * in for the rest, and a file the game cannot take over whole is first kept under another name.
 */
#include <climits>
#include <regex>
#include <sstream>

#include "engine/log.h"
#include "framework/progress_sieve.h"
#include "framework_fixture.h"
#include "support/board_play.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Loads the shipped progress file, changed in chosen attributes, as the player's own. Saving has
// to come before loadProfile(), which reads the file.
struct Profile : FrameworkTest {
    void saveTemplateWith(const std::string& attribute, const std::string& value) {
        saveTemplateWith({{attribute, value}});
    }
    void saveTemplateWith(std::initializer_list<std::pair<std::string, std::string>> values) {
        std::string content = *files.asset("xml/datag4.xml");
        // The leading blank makes the whole attribute name match, so Level does not also change a
        // name that merely ends in it. An attribute that stands in several elements changes in
        // each, and one that the file lacks changes nothing. The value goes in as raw XML, so the
        // caller has to escape it.
        for (const auto& [attribute, value] : values) {
            content = std::regex_replace(content, std::regex(" " + attribute + "=\"[^\"]*\""),
                                         " " + attribute + "=\"" + value + '"');
        }
        files.setSaved("datag4.xml", content);
    }
};

TEST_F(Profile, TheFirstRunPicksAnIdAndALanguageAndLaterRunsKeepThem) {
    device.language_code = "ja";
    // The added microseconds come back in the first five digits of the id.
    device.clock += std::chrono::microseconds(123'456);
    ASSERT_TRUE(loadProfile().fistrun());
    const std::string id = cProfile::getInstance()->UniqueId;
    EXPECT_THAT(id,
                testing::MatchesRegex("12345[0-9f]{3}-[0-9f]{4}-4[0-9f]{3}-a[0-9f]{3}-[0-9f]{12}"));

    // Another device language shows that the second start goes by the saved choice, 7, and does
    // not ask the device again.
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
        // The same seed before each first run would give both players the same id if it came from
        // std::rand(). The draw after the load must still be the first of the sequence, so loading
        // may use up none.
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
    // Too large for 32 bits, so a narrower type on the way to the file or back would show.
    before.TimeWait = 5'000'000'000;
    // The level has to reach into the second world, or loading would set OpenWorld and World back
    // to 0.
    before.Level = 45;
    before.OpenWorld = 1;
    before.World = 1;
    before.updateSunduk(1, 4);
    before.setMusicPlay(false);

    const cProfile& after = loadProfile();
    EXPECT_EQ(after.Gold, 77);
    EXPECT_EQ(after.count_star_world[1], 12);
    EXPECT_EQ(after.TimeWait, 5'000'000'000);
    EXPECT_FALSE(after.PlayMusic);
    EXPECT_EQ(after.World, 1);
    // The same level index in the first world must stay closed, so the record is found by world
    // and level together.
    EXPECT_TRUE(after.levelRecord(1, 4).get<bool>("Sunduk_open"));
    EXPECT_FALSE(after.levelRecord(0, 4).get<bool>("Sunduk_open"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Profile, ASavedCopyTakesTheDesignOfTheShippedFileAndKeepsItsOwnProgress) {
    cProfile& before = loadProfile();
    const int shipped_need = before.need_open_world[0];
    const int shipped_unlock = before.open_bonus_sleep;
    // Of these changes only the status is the player's progress; place, limit and prices are
    // design. Indexes count from 0, so this record is level_2 of world_1.
    before.levelRecord(0, 1).getXmlNode().attribute("status").set_value(1);
    before.levelRecord(0, 1).getXmlNode().attribute("Pos").set_value("1 2");
    before.levelRecord(0, 1).getXmlNode().attribute("Sunduk_max_bonus").set_value(99999);
    const pugi::xml_node root = progress->getElement("main");
    root.child("Worlds").attribute("need_open_world_1").set_value(1'000'000);
    root.child("PlayerBonus").attribute("open_bonus_sleep").set_value(1'000);
    before.saveProgress();
    // Makes sure that the changed place really reached the disk. Otherwise the load below would
    // have nothing to put right and would pass for the wrong reason.
    ASSERT_THAT(*files.saved("datag4.xml"), HasSubstr("Pos=\"1 2\""));

    const cProfile& after = loadProfile();
    const std::string shipped = cXml::loadAsset("xml/datag4.xml")
                                    ->getElement("main")
                                    .first_element_by_path("Progress/world_1/level_2")
                                    .attribute("Pos")
                                    .value();
    EXPECT_EQ(after.levelRecord(0, 1).get<std::string>("Pos"), shipped);
    EXPECT_EQ(after.levelRecord(0, 1).get<int>("Sunduk_max_bonus"), 4);
    EXPECT_EQ(after.need_open_world[0], shipped_need);
    EXPECT_EQ(after.open_bonus_sleep, shipped_unlock);
    EXPECT_TRUE(after.levelRecord(0, 1).get<bool>("status"));
}

TEST_F(Profile, TheLifeClockStartsWithTheFirstLifeSpentAndLivesStopAtZero) {
    cProfile& profile = loadProfile();
    profile.Level = 12;
    const auto start = wallClockSeconds();
    // Six calls against five lives: the last one must not take Life below 0. The clock moves 10
    // seconds after each, so TimeWait equals start only if the first call alone sets it.
    for (int i = 0; i < 6; ++i) {
        profile.minusLife();
        skipTime(std::chrono::seconds(10));
    }
    EXPECT_EQ(profile.TimeWait, start);
    EXPECT_EQ(profile.Life, 0);
    // Two of the six calls report, each with the level the player is at.
    EXPECT_THAT(hits(),
                ElementsAre(testing::_, "GamePlay/MinusLife/12/5", "GamePlay/MinusLife/12/6"));
}

TEST_F(Profile, MilestonesAreReportedOnce) {
    cProfile& profile = loadProfile();
    while (profile.Level < kLevelCount) profile.pluslevel();
    profile.openWorld(1);
    profile.openWorld(1);
    // The total is what catches a repeat, since IsSupersetOf would also accept the opening of the
    // world reported twice.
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
    // The address is looked up for each hit, so blanking it stops the second one and the last URL
    // is still that of the first. The 12 is joined straight to the name of the screen.
    device.variables["MORVANE_ANALYTICS_URL"] = "";
    profile.SendStatistic("screenview", "cd=MainMenu");
    EXPECT_EQ(http.urls.back(),
              "http://hits.test/?v=1&tid=P-1&cid=me&t=screenview&cd=WinLevel12&an=MorvaneAndroid"
              "&av=2.5&aid=app&aiid=com.android.vending");

    // What the progress file holds cannot add to a hit.
    device.variables["MORVANE_ANALYTICS_URL"] = "http://hits.test/?";
    // The values are escaped for XML here and load as "2.5&ea=x" and "me&t=event y". In the hit
    // the signs must arrive as %26, %3D and %20, so that they stay part of their value and start
    // no field of their own.
    saveTemplateWith({{"ver", "2.5&amp;ea=x"}, {"UniqueId", "me&amp;t=event y"}});
    loadProfile().SendStatistic("screenview", "cd=MainMenu");
    EXPECT_THAT(http.urls.back(), AllOf(HasSubstr("&cid=me%26t%3Devent%20y&t=screenview&"),
                                        HasSubstr("&av=2.5%26ea%3Dx&aid=")));
}

// Each value is checked by its name wherever it stands; one that is missing or not a plain number
// takes the shipped file's, and one beyond its range the nearest end of it.
TEST_F(Profile, EveryValueIsReadWithinItsRangeOrTakenFromTheShippedFile) {
    constexpr const char* kPlayer = "PlayerBonus";
    constexpr const char* kLevel3 = "Progress/world_1/level_3";
    // Plain digits beyond the range are held to its end, so 99999999999 gold becomes 2147483647
    // even when the number fits no integer type. Forms such as 1e30, 0x2 or a leading blank are
    // not plain numbers and give the shipped value, 30 for Gold.
    const struct {
        const char* element;
        const char* attribute;
        const char* stored;  // null for none
        const char* loaded;
    } cases[] = {{kPlayer, "Life", "-2", "0"},
                 // No world beyond the newest open level, which is the first.
                 {kPlayer, "World", "3", "0"},
                 {kPlayer, "World", "1", "0"},
                 {kPlayer, "OpenWorld", "1", "0"},
                 {kPlayer, "OpenWorld", "-1", "0"},
                 {kPlayer, "Level", "999", "120"},
                 {kPlayer, "Gold", "99999999999", "2147483647"},
                 {kPlayer, "Gold", "99999999999999999999999", "2147483647"},
                 {kPlayer, "Gold", "1e30", "30"},
                 {kPlayer, "Gold", "0x2", "30"},
                 {kPlayer, "Level", "abc", "0"},
                 {kPlayer, "Life", " 4", "5"},
                 {kPlayer, "Life", nullptr, "5"},
                 {kPlayer, "Gold", nullptr, "30"},
                 {kPlayer, "TimeWait", nullptr, "0"},
                 {kPlayer, "PlayMusic", "maybe", "true"},
                 {"Worlds", "count_star_world_2", "", "0"},
                 {"Setting", "FistRun", "1e3", "1"},
                 {kLevel3, "star_count", "3e9", "0"},
                 {kLevel3, "star_count", "1e30", "0"},
                 {kLevel3, "star_count", "99", "3"},
                 {kLevel3, "star_count", "-5", "0"},
                 {kLevel3, "star_count", nullptr, "0"},
                 {kLevel3, "status", "2", "1"},
                 {kLevel3, "status", "yes", "0"},
                 {kLevel3, "Sunduk_open", "-1", "0"},
                 {kLevel3, "Fortune_enable", nullptr, "0"}};
    const std::string shipped = *files.asset("xml/datag4.xml");
    for (const auto& [element, attribute, stored, loaded] : cases) {
        SCOPED_TRACE(engine::concat(element, ' ', attribute, '=', stored ? stored : "(none)"));
        pugi::xml_document file;
        file.load_string(shipped.c_str());
        pugi::xml_node edited = file.child("main").first_element_by_path(element);
        // The casts to void give both branches one type, since the two calls return different
        // ones.
        stored ? void(edited.attribute(attribute).set_value(stored))
               : void(edited.remove_attribute(attribute));
        std::ostringstream text;
        file.save(text);
        files.setSaved("datag4.xml", text.str());

        cProfile& profile = loadProfile();
        const auto loaded_value = [&] {
            return std::string(progress->getElement("main")
                                   .first_element_by_path(element)
                                   .attribute(attribute)
                                   .value());
        };
        // Reads the loaded document and not the profile's field, so the correction must have been
        // made where the next save takes it from.
        EXPECT_EQ(loaded_value(), loaded);
        EXPECT_THAT(std::exchange(warnings, {}),
                    ElementsAre(AllOf(StartsWith(files.writableFolder() + "datag4.xml: "),
                                      HasSubstr(attribute))));
        // The corrected value is saved and loaded again. It must stay as it is and raise no second
        // warning.
        profile.saveProgress();
        loadProfile();
        EXPECT_EQ(loaded_value(), loaded) << "as saved";
        EXPECT_THAT(std::exchange(warnings, {}), IsEmpty());
    }
    // The counterpart to the rows above: with level 45 reached and the second world open, World 1
    // is within its range and is kept.
    saveTemplateWith({{"Level", "45"}, {"OpenWorld", "1"}, {"World", "1"}});
    EXPECT_EQ(loadProfile().World, 1);
    EXPECT_THAT(warnings, IsEmpty());
    cProfile& profile = loadProfile();
    // Life is 5 already, so a plain addition would overflow; the sum stops at the largest int.
    profile.pluslife(INT_MAX);
    EXPECT_EQ(profile.Life, INT_MAX);
}

// Lives won after a load are kept, though the file had lost the field that holds them.
TEST_F(Profile, AFieldThatTheFileLostIsSavedAgain) {
    std::string content = *files.asset("xml/datag4.xml");
    content = std::regex_replace(content, std::regex(" Life=\"5\""), "");
    content = std::regex_replace(content, std::regex(" need_open_world_1=\"65\""), "");
    files.setSaved("datag4.xml", content);
    cProfile& before = loadProfile();
    EXPECT_EQ(before.Life, 5);
    EXPECT_EQ(before.need_open_world[0], 65);
    before.Life = 8;
    before.saveProgress();
    // Drops the warnings about the two lost attributes, so that the next check sees those of the
    // second load alone.
    warnings.clear();
    EXPECT_EQ(loadProfile().Life, 8);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Profile, ALangThatNamesNoLanguageLoadsAsEnglishWithAWarningAboutThePlayersFile) {
    // Besides numbers out of range, 5, 9 and 10 name no language either. The text is fetched as
    // well, to show that the dictionary works with the replaced value.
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
    // A number that does name a language passes without a warning.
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
    // Files set aside in earlier rounds stay, so each new one takes the next free number. An empty
    // root counts as damaged although it is well formed XML.
    for (const auto& [damaged, kept_as] : cases) {
        files.setSaved("datag4.xml", damaged);
        EXPECT_TRUE(loadProfile().fistrun());
        EXPECT_EQ(files.saved(kept_as), damaged);
        EXPECT_THAT(std::exchange(warnings, {}), Contains(HasSubstr(kept_as)));
        // The start after that finds an ordinary file again, with the shipped five lives.
        EXPECT_EQ(loadProfile().Life, 5);
    }
}

TEST_F(Profile, WhatTheGameDoesNotReadIsKeptAsideOnceAndNeverSavedAgain) {
    const std::string shipped = *files.asset("xml/datag4.xml");
    // Changes the first match only. If the shipped file no longer holds the text, find() gives
    // npos and replace() throws, so a case cannot quietly test an unchanged file.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    std::string nest;
    for (std::size_t i = 0; i + 1 < cProgressSieve::kDeepest; ++i) nest += "<a>";
    for (std::size_t i = 0; i + 1 < cProgressSieve::kDeepest; ++i) nest += "</a>";
    // One case each for an unknown element, an overlong unknown attribute, a second level_3, a
    // deep element at the end, loose text and an overlong id.
    const std::string cases[] = {
        replaced(shipped, "Lang=\"0\"/>", "Lang=\"0\"><Unknown>" + nest + "</Unknown></Setting>"),
        replaced(shipped, "Gold=", "Extra=\"" + std::string(600'000, 'x') + "\" Gold="),
        replaced(shipped, "<level_4 ", "<level_3 star_count=\"9\"/><level_4 "),
        replaced(shipped, "</main>", "<Notes>" + nest + "</Notes></main>"),
        replaced(shipped, "<Progress>", "<Progress>text"),
        replaced(shipped, "UniqueId=\"\"", "UniqueId=\"" + std::string(100'000, 'a') + '"'),
    };
    for (const std::string& content : cases) {
        // The changed gold shows that the player's progress is still read out of a file with
        // surplus content.
        files.setSaved("datag4.xml", replaced(content, "Gold=\"30\"", "Gold=\"77\""));
        const std::string as_read = *files.saved("datag4.xml");
        cProfile& profile = loadProfile();
        EXPECT_EQ(profile.Gold, 77);
        // Where level_3 stands twice, the first one counts, so the 9 stars of the second must not
        // appear.
        EXPECT_EQ(profile.levelRecord(0, 2).get<int>("star_count"), 0);
        // A value too long to be the game's is taken from the shipped file, and said so.
        const bool has_long_id = content.find(std::string(300, 'a')) != std::string::npos;
        EXPECT_THAT(std::exchange(warnings, {}),
                    has_long_id ? testing::Matcher<std::vector<std::string>>(ElementsAre(
                                      HasSubstr("Setting has a UniqueId longer than 256"),
                                      HasSubstr("datag4.xml.as-read")))
                                : ElementsAre(HasSubstr("datag4.xml.as-read")));
        EXPECT_EQ(files.saved("datag4.xml.as-read"), as_read);
        // Frees the name, so that the next case is kept under it as well and not under as-read2.
        files.setSaved("datag4.xml.as-read", std::nullopt);

        profile.saveProgress();
        // The surplus must be gone from the new save. The 600,000 characters of the second case
        // alone would exceed this limit many times over.
        EXPECT_LT(files.saved("datag4.xml")->size(), shipped.size() + 1000);
        EXPECT_EQ(loadProfile().Gold, 77);
        EXPECT_THAT(std::exchange(warnings, {}), IsEmpty()) << "it was set aside only once";
    }
}

// Such a file is read a piece at a time, and only what stands at the shipped file's places is kept
// of it, so that neither its size nor its depth weighs on the start.
TEST_F(Profile, AProgressFileFarLargerThanTheGameWritesKeepsItsProgressAndIsKeptAsideWhole) {
    const std::string shipped = std::regex_replace(*files.asset("xml/datag4.xml"),
                                                   std::regex("Gold=\"30\""), "Gold=\"77\"");
    // Inserts in front of the first match. A text that is not found makes insert() throw.
    const auto with = [&](const char* at, const std::string& more) {
        std::string content = shipped;
        return content.insert(content.find(at), more);
    };
    const auto times = [](const std::string& text, std::size_t count) {
        std::string all;
        while (count-- > 0) all += text;
        return all;
    };
    const std::size_t large = cProgressFile::kFarLarger;
    const std::size_t deepest = cProgressSieve::kDeepest;
    // Each case passes the size limit in its own way and holds something that a simple search for
    // tags would misread, such as a > inside a value, or progress inside a comment or CDATA. The
    // repeated pieces are 10 and 6 characters long, hence the divisions.
    const std::string cases[] = {
        with("Gold=", "Extra='" + std::string(large, '>') + "\"' "),
        with("</main>", times("<x a='1'/>", large / 10)),
        with("</main>", times("<a>", deepest) + times("</a >", deepest) + std::string(large, ' ')),
        with("<PlayerBonus", "<!-- > <PlayerBonus Gold='1'/>" + std::string(large, '=') + "-->"),
        with("<Progress>",
             "<![CDATA[ > <Progress><world_1><level_1 star_count='3'/></world_1>"
             "</Progress>" +
                 std::string(large, ']') + "]]>"),
        with("<Worlds ", "<PlayerBonus Gold=\"1\"/>" + times("<?x ?>", large / 6)),
    };
    for (const std::string& content : cases) {
        // The distance from the first case is its index, which names the case without printing its
        // huge text.
        SCOPED_TRACE(&content - cases);
        ASSERT_GT(content.size(), cProgressFile::kFarLarger);
        files.setSaved("datag4.xml", content);
        cProfile& profile = loadProfile();
        // Neither the decoys' single piece of gold nor their three stars may be taken for the
        // player's.
        EXPECT_EQ(profile.Gold, 77);
        EXPECT_EQ(profile.levelRecord(0, 0).get<int>("star_count"), 0);
        EXPECT_THAT(std::exchange(warnings, {}),
                    ElementsAre(AllOf(
                        HasSubstr("datag4.xml: is far larger than the game writes"),
                        HasSubstr("kept as " + files.writableFolder() + "datag4.xml.as-read"))));
        EXPECT_EQ(files.saved("datag4.xml.as-read"), content);
        // The test has not saved anything, so the load itself has already replaced the large file
        // by a small one.
        EXPECT_LT(files.saved("datag4.xml")->size(), shipped.size() + 1000);

        // Closed before that save, it finds the file kept aside already.
        files.setSaved("datag4.xml", content);
        EXPECT_EQ(loadProfile().Gold, 77);
        EXPECT_THAT(std::exchange(warnings, {}), IsEmpty());
        EXPECT_EQ(files.saved("datag4.xml.as-read2"), std::nullopt);
        files.setSaved("datag4.xml.as-read", std::nullopt);
    }

    // One that does not end as XML ends is damaged, and nothing is kept from it.
    const std::string cut = cases[1].substr(0, cases[1].size() - 20);
    files.setSaved("datag4.xml", cut);
    EXPECT_EQ(loadProfile().Gold, 30);
    EXPECT_EQ(files.saved("datag4.xml.damaged"), cut);
    EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("datag4.xml: is damaged"),
                                            HasSubstr("keeping it as " + files.writableFolder() +
                                                      "datag4.xml.damaged"))));
}

// A start that is closed between keeping the file aside and its first save, or that has no room
// for that save, leaves the file as it was read and its aside copy beside it.
TEST_F(Profile, AFileKeptAsideIsKeptAsideOnlyOnce) {
    std::string content = *files.asset("xml/datag4.xml");
    content.replace(content.find("</main>"), 7, "<Notes/></main>");
    files.setSaved("datag4.xml", content);
    loadProfile();
    EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("datag4.xml.as-read")));
    // Puts the file back as it was before the load saved over it, as if that save had not
    // happened. The equal copy beside it is recognised by its content, so there is no second copy
    // and no warning.
    files.setSaved("datag4.xml", content);
    EXPECT_EQ(loadProfile().Gold, 30);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_EQ(files.saved("datag4.xml.as-read"), content);
    EXPECT_EQ(files.saved("datag4.xml.as-read2"), std::nullopt);
    EXPECT_EQ(files.saved("datag4.xml")->find("<Notes"), std::string::npos);

    // The contents differ now although the name is the same, so a copy under a new number is
    // needed.
    content.replace(content.find("<Notes/>"), 8, "<Other/>");
    files.setSaved("datag4.xml", content);
    loadProfile();
    EXPECT_EQ(files.saved("datag4.xml.as-read2"), content) << "another file is kept too";

    // What cannot be kept must not be overwritten either.
    content.replace(content.find("<Other/>"), 8, "<Third/>");
    files.setSaved("datag4.xml", content);
    warnings.clear();
    // Writing fails during the load only. By the time of saveProgress() it would work again, so
    // the load itself must have remembered that this file may not be replaced.
    files.writable = false;
    cProfile& profile = loadProfile();
    files.writable = true;
    EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("leaves out from now on"),
                                            testing::Not(HasSubstr("kept as")))));
    profile.saveProgress();
    EXPECT_EQ(files.saved("datag4.xml"), content);
}

// Only the link itself is set aside: what it leads to is never read, and the save takes its place.
TEST_F(Profile, AProgressFileThatIsALinkOutIsNotFollowed) {
    files.plantLinkOut("datag4.xml");
    EXPECT_TRUE(loadProfile().fistrun());
    const std::string id = cProfile::getInstance()->UniqueId;
    EXPECT_THAT(warnings,
                ElementsAre(AllOf(HasSubstr("datag4.xml: is not a file that the game may read"),
                                  HasSubstr("datag4.xml.damaged"))));
    // The link has moved under the new name unfollowed, and a regular file stands in its place.
    // The same id on the next start shows that this file is the one being read.
    EXPECT_TRUE(files.isLinkOut("datag4.xml.damaged"));
    EXPECT_FALSE(files.isLinkOut("datag4.xml"));
    EXPECT_EQ(loadProfile().UniqueId, id);
}

TEST_F(Profile, ALevelPathThatNamesNoPlayableLevelGivesWayToTheShippedOne) {
    constexpr const char* kShipped = "levels/world_1/w_1_3.xml";
    // These leave the folder, name something other than a level, name a level that does not exist,
    // or are written in an unusual or overlong form. Each must end with the shipped path.
    for (const std::string& path : std::initializer_list<std::string>{
             "/etc/passwd", "../../../../etc/passwd", "levels/../xml/datag4.xml",
             "levels/world_1/../../../datag4.xml", "xml/board.xml", "levels/world_1",
             "levels/world_1/w_1_99.xml", "levels/%2e%2e/xml/datag4.xml", "levels//elsewhere/w.xml",
             "levels/world_1/w_1_3.xml&#9;[2J&#10;Warning",
             "levels/" + std::string(233, 'a') + ".xml", "levels/datag4.xml"}) {
        SCOPED_TRACE(path);
        files.setSaved("datag4.xml", std::regex_replace(*files.asset("xml/datag4.xml"),
                                                        std::regex(kShipped), path));
        cProfile& profile = loadProfile();
        EXPECT_EQ(profile.levelRecord(0, 2).get<std::string>("levelpath"), kShipped);
        // One of the paths decodes to a tab and a line break. The warning quotes the path, so
        // control characters have to be kept out of it, or a path could add a line of its own to
        // the log.
        EXPECT_THAT(std::exchange(warnings, {}),
                    ElementsAre(AllOf(HasSubstr("level_3 has a levelpath"),
                                      testing::Not(testing::ContainsRegex("[\x01-\x1f]")))));
        // The shipped path also replaces the bad one in the file, not just in memory.
        profile.saveProgress();
        EXPECT_THAT(*files.saved("datag4.xml"), HasSubstr(kShipped));
    }
    // A level of the player's own, beside the shipped ones, as long as its board can be played.
    const std::pair<std::string, const char*> own_levels[] = {
        {"<Board><Background/></Board>", kShipped},
        {DrawnLevel{"w b ."}.xml(), "levels/world_1/mine/w_1_3.xml"}};
    for (const auto& [own, read] : own_levels) {
        // The path in the progress file starts with levels/, while the player's own copy lies in
        // the writable folder without that part.
        files.setSaved("world_1/mine/w_1_3.xml", own);
        files.setSaved("datag4.xml", std::regex_replace(*files.asset("xml/datag4.xml"),
                                                        std::regex("w_1_3.xml"), "mine/w_1_3.xml"));
        EXPECT_EQ(loadProfile().levelRecord(0, 2).get<std::string>("levelpath"), read);
        // A board with nothing but a background cannot be played, so it gives way with a warning.
        // The drawn one is used without any.
        if (std::string_view(read) == kShipped) {
            EXPECT_THAT(std::exchange(warnings, {}),
                        ElementsAre(HasSubstr("names no playable level")));
        }
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(Profile, DamagedProgressThatCannotBeMovedIsNeverOverwritten) {
    files.setSaved("datag4.xml", "<main");
    // Moving the file fails during the load, so its only copy is still in place. Although writing
    // works again afterwards, saveProgress() must refuse and say so.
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
    // The cues are kept across the restart below and must go by the switches of the newly loaded
    // profile.
    const cMusic tune = screen.sound("Tune");
    const cMusic click = screen.sound("Click");
    tune.Play();
    click.Play();
    EXPECT_EQ(audio.music, "tune");
    EXPECT_EQ(audio.music_volume, 0.5);
    EXPECT_THAT(audio.effects, ElementsAre("click"));

    // Each call flips its switch and returns whether it is now muted, hence true here and false
    // for the second call on the music.
    EXPECT_TRUE(cMusicControl::getInstance()->setMusicMute());
    EXPECT_TRUE(cMusicControl::getInstance()->setSoundMute());
    loadProfile();
    tune.Play();
    click.Play();
    // A muted tune is started but held, whereas a muted effect is not played at all. Switching the
    // music back on can therefore resume it without another Play().
    EXPECT_TRUE(audio.music_paused);
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_FALSE(cMusicControl::getInstance()->setMusicMute());
    EXPECT_FALSE(audio.music_paused);
}

}  // namespace
