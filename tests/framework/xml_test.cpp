#include "framework_fixture.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Xml : FrameworkTest {
    template <class T>
    T read(const std::string& value, T fallback = {}) {
        return screenOf("<e a='" + value + "'/>").root().getElem("e").get("a", fallback);
    }
};

TEST_F(Xml, ValuesAreSplitAtEverySingleSpace) {
    const std::pair<const char*, Vec2> points[] = {{"3 4", {3, 4}},
                                                   {"3  4", {3, 0}},
                                                   {" 3 4", {0, 3}},
                                                   {"3 4 5", {3, 4}},
                                                   {"-1.5 2e1", {-1.5, 20}}};
    for (const auto& [text, point] : points) EXPECT_EQ(read<Vec2>(text), point) << text;
    EXPECT_EQ(read<Rect>("1 2 3 4 "), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(read<Colour>("12.9 256 -5"), (Colour{12, 0, 0}));
    EXPECT_EQ(read<int>("0x10"), 16);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Xml, ABadValueKeepsTheDefaultAndWarnsWithTheFileName) {
    for (const char* text : {"", "3", "3 ", "nan 1", "1 1e99"}) {
        EXPECT_EQ(read(text, Vec2{7, 7}), (Vec2{7, 7})) << text;
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("xml/test.xml"))) << text;
    }
    EXPECT_EQ(read("1 2", Colour{9, 9, 9}), (Colour{9, 9, 9}));
    EXPECT_EQ(read("inf", 2.0F), 2);
}

TEST_F(Xml, TheSavedCopyIsPreferredToTheAsset) {
    files.setAsset("xml/sub/a.xml", "<main n='1'/>");
    const auto document = cXml::loadXML("xml/sub/a.xml", {"main"});
    document->getElement("main").attribute("n").set_value(2);
    EXPECT_TRUE(document->save());
    EXPECT_THAT(*files.saved("sub/a.xml"), HasSubstr("n=\"2\""));
    EXPECT_EQ(cXml::loadXML("xml/sub/a.xml", {"main"})->getNode("main").get<int>("n"), 2);
}

// A level or a screen of one's own lies in the writable folder, but one that cannot be read there,
// or lacks what its reader needs, is not read: the shipped file is, with one warning a start.
TEST_F(Xml, ACopyThatDoesNotReadAsTheShippedFileGivesWayToIt) {
    files.setAsset("levels/world_1/w.xml", "<Board n='1'><Background/></Board>");
    const std::string own = "<Board n='2'><Background/></Board>";
    const std::string largest = own + std::string(cXml::kLargestFile - own.size(), ' ');
    const struct {
        std::optional<std::string> copy;  // none for a link out
        int read;
        const char* warning;
    } cases[] = {{largest, 2, nullptr},
                 {largest + ' ', 1, "world_1/w.xml: is too large to be read"},
                 {std::nullopt, 1, "world_1/w.xml: is not a file that the game may read"},
                 {"", 1, "world_1/w.xml: is damaged"},
                 {own.substr(0, 20), 1, "world_1/w.xml: is damaged"},
                 {"<notaboard/>", 1, "world_1/w.xml: lacks the <Board>"},
                 {"<Board n='2'/>", 1, "world_1/w.xml: lacks the <Board>"}};
    for (const auto& [copy, read, warning] : cases) {
        SCOPED_TRACE(copy ? copy->substr(0, 40) : "a link out");
        launchEmptyScene();
        files.setSaved("world_1/w.xml", copy);
        if (!copy) files.plantLinkOut("world_1/w.xml");
        for (int twice = 0; twice < 2; ++twice) {
            const auto level = cXml::loadXML("levels/world_1/w.xml", kLevelNeeds);
            EXPECT_EQ(level->getNode("Board").get<int>("n"), read);
        }
        EXPECT_TRUE(cXml::holds("levels/world_1/w.xml", kLevelNeeds));
        if (warning) {
            EXPECT_THAT(std::exchange(warnings, {}),
                        ElementsAre(AllOf(HasSubstr(warning), HasSubstr("levels/world_1/w.xml"))));
        }
        EXPECT_THAT(warnings, IsEmpty());
    }

    launchEmptyScene();
    files.makeUnreadable("world_1/w.xml");
    EXPECT_EQ(cXml::loadXML("levels/world_1/w.xml", kLevelNeeds)->getNode("Board").get<int>("n"),
              1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("world_1/w.xml: cannot be read")));
}

// A screen needs every element that its shipped file holds under its root.
TEST_F(Xml, AScreenCopyThatLacksAnElementOfTheShippedScreenGivesWayToIt) {
    files.setAsset("xml/s.xml", "<main n='1'><A/><B/></main>");
    files.setSaved("s.xml", "<main n='2'><B/><A/><C/></main>");
    EXPECT_EQ(cScreenBuilder("xml/s.xml").root().get<int>("n"), 2);
    files.setSaved("s.xml", "<main n='2'><A/></main>");
    EXPECT_EQ(cScreenBuilder("xml/s.xml").root().get<int>("n"), 1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("s.xml: lacks the <main>")));
}

TEST_F(Xml, AFileFullOfFaultsWarnsAFewTimesAndThenCounts) {
    std::string items;
    for (int i = 0; i < 300'000; ++i) items += "<e a='1'/>";
    {
        const auto screen = screenOf(items);
        for (const cXmlNode& element : screen.root().children()) element.get<Vec2>("a");
        screen.root().getElem("e").get<Vec2>("a");
        EXPECT_EQ(warnings.size(), std::size_t{cXml::kMostWarnings});
    }
    EXPECT_THAT(warnings, ElementsAre(testing::_, testing::_, testing::_, testing::_, testing::_,
                                      testing::_, testing::_, testing::_, testing::_, testing::_,
                                      HasSubstr("xml/test.xml: and 299991 more warnings")));
}

TEST_F(Xml, WhatAScreenFileLacksBecomesAnEmptyWidgetAndOneWarning) {
    const auto screen = screenOf("<Bare/>");
    screen.picture("Missing", scene()).shown();
    screen.button("Bare", scene()).shown();
    screen.text("Missing", scene())->setText("words");
    screen.sound("Bare").Play();
    tapAt({0, 0});
    EXPECT_THAT(warnings, testing::AllOf(testing::SizeIs(4), Each(HasSubstr("xml/test.xml"))));

    warnings.clear();
    cScreenBuilder("xml/none.xml").picture("P", scene()).shown();
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("xml/none.xml")));
}

}  // namespace
