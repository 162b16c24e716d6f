/*
 * These tests cover how XML is read: how attribute values are parsed, which of a saved copy and
 * the shipped asset is used, and what is warned about. Most plant a copy in the fixture's files,
 * load it through cXml or cScreenBuilder, and compare both the content read and the collected
 * warnings. One test runs over the shipped files themselves, with copies made by copiesOf, each
 * carrying the gap that the loader is expected to name. Warnings are shared by the whole fixture,
 * so loops empty them after each case that warns.
 */
#include <filesystem>
#include <map>
#include <regex>

#include "board/board.h"
#include "engine/log.h"
#include "framework_fixture.h"
#include "support/board_play.h"
#include "support/edited_xml.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The first three ways are also the keys of sFile::gaps, so copiesOf and the shipped file test
// must go on using the same constants.
constexpr const char* kEmptied = "each element under the root emptied";
constexpr const char* kFirstChildren = "the first child of each removed";
constexpr const char* kAttribute = "an attribute removed";

/// A copy of a shipped file, and the place where it lacks something, or none for one that it may
/// be read in place of the file.
struct sCopy {
    const char* way;
    std::string text;
    std::string gap;
};

// Comments and text are passed over. With no element inside, the result is an empty node, which
// tests as false.
pugi::xml_node firstElement(pugi::xml_node node) {
    return node.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
}

// The root is tried by itself first because find_node looks through the descendants and leaves out
// the node it is called on.
pugi::xml_node firstWithAttribute(pugi::xml_node root) {
    if (root.first_attribute()) return root;
    return root.find_node([](pugi::xml_node node) { return node.first_attribute(); });
}

std::string placeOf(pugi::xml_node node) { return cXmlNode(node, nullptr).place(); }

/// The text as the game writes it.
std::string reread(const std::string& text) {
    // Loaded documents are compared as text, so an edited copy has to go through the same parsing
    // and writing, or mere differences of layout would fail the comparison.
    cXml document("xml/any.xml");
    document.parse(text);
    return document.text();
}

/// The file hollowed each way that changes it, and with the value of an attribute changed.
std::vector<sCopy> copiesOf(const std::string& text) {
    std::vector<sCopy> copies;
    // A change gives the place where the copy lacks something, empty for none, or nothing at all
    // when it changes nothing.
    const auto keep = [&](const char* way, const auto& change) {
        std::optional<std::string> gap;
        // The change fills gap while editedXml runs, so gap can be looked at only after this line.
        std::string copy = editedXml(text, [&](pugi::xml_node root) { gap = change(root); });
        if (gap) copies.push_back({way, std::move(copy), *gap});
    };
    const auto elements = [](pugi::xml_node root) {
        std::vector<pugi::xml_node> tops;
        for (const pugi::xml_node top : root.children()) {
            if (top.type() == pugi::node_element) tops.push_back(top);
        }
        return tops;
    };

    keep(kEmptied, [&](pugi::xml_node root) -> std::optional<std::string> {
        std::optional<std::string> gap;
        for (pugi::xml_node top : elements(root)) {
            // The place is noted before the element is stripped, as afterwards nothing would show
            // that it had lost anything. The first such element is enough, since a warning names
            // one gap. The warning may point deeper, as in "/main/A/P" or "the a of /main/A", but
            // it still contains the "/main/A" noted here.
            if (!gap && (firstElement(top) || top.first_attribute())) gap = placeOf(top);
            while (top.first_child()) top.remove_child(top.first_child());
            while (top.first_attribute()) top.remove_attribute(top.first_attribute());
        }
        return gap;
    });
    keep(kFirstChildren, [&](pugi::xml_node root) -> std::optional<std::string> {
        std::optional<std::string> gap;
        for (pugi::xml_node top : elements(root)) {
            const pugi::xml_node first = firstElement(top);
            if (!first) continue;
            // If the removed child had a namesake, the later one moves up and the loader misses
            // the last of them: with two P in A it may report /main/A/P[2], which still contains
            // the /main/A/P noted here.
            if (!gap) gap = placeOf(top) + '/' + first.name();
            top.remove_child(first);
        }
        return gap;
    });
    keep(kAttribute, [](pugi::xml_node root) -> std::optional<std::string> {
        pugi::xml_node element = firstWithAttribute(root);
        if (!element) return std::nullopt;
        const pugi::xml_attribute first = element.first_attribute();
        // The words are put together before the removal, which leaves the handle to the attribute
        // unusable. They follow the warning's own form, such as "the n of /main".
        std::string gap = engine::concat("the ", first.name(), " of ", placeOf(element));
        element.remove_attribute(first);
        return gap;
    });
    keep("a value changed", [](pugi::xml_node root) -> std::optional<std::string> {
        pugi::xml_node element = firstWithAttribute(root);
        if (!element) return std::nullopt;
        pugi::xml_attribute last = element.last_attribute();
        // A 0 put after the value turns "1" into "10". Nothing is missing from such a copy, so the
        // empty gap says that it must be read in place of the shipped file.
        last.set_value((std::string(last.value()) + '0').c_str());
        return "";
    });
    return copies;
}

struct Xml : FrameworkTest {
    template <class T>
    T read(const std::string& value, T fallback = {}) {
        // The value goes into the XML as it is, between single quotes, so it must hold no quote or
        // markup of its own.
        return screenOf("<e a='" + value + "'/>").root().getElem("e").get("a", fallback);
    }
};

TEST_F(Xml, ValuesAreSplitAtEverySingleSpace) {
    // An empty part between spaces counts as 0: "3  4" splits into 3, nothing and 4, so y is 0 and
    // the 4 is left over. Parts beyond those needed are dropped without a warning.
    const std::pair<const char*, Vec2> points[] = {{"3 4", {3, 4}},
                                                   {"3  4", {3, 0}},
                                                   {" 3 4", {0, 3}},
                                                   {"3 4 5", {3, 4}},
                                                   {"-1.5 2e1", {-1.5, 20}}};
    for (const auto& [text, point] : points) EXPECT_EQ(read<Vec2>(text), point) << text;
    EXPECT_EQ(read<Rect>("1 2 3 4 "), (Rect{1, 2, 3, 4}));
    // A fraction is cut off, and a channel above 255 or below 0 becomes 0 rather than the nearest
    // limit.
    EXPECT_EQ(read<Colour>("12.9 256 -5"), (Colour{12, 0, 0}));
    EXPECT_EQ(read<int>("0x10"), 16);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Xml, ABadValueKeepsTheDefaultAndWarnsWithTheFileName) {
    // A space at the end starts no new part, so "3 " is one number too few, unlike "3  4" above.
    // Numbers that are not finite or do not fit a float are refused too, and the whole value then
    // falls back, not just the bad half.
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
    // The saved name drops the asset's first folder: xml/sub/a.xml is kept as sub/a.xml.
    EXPECT_THAT(*files.saved("sub/a.xml"), HasSubstr("n=\"2\""));
    EXPECT_EQ(cXml::loadXML("xml/sub/a.xml", {"main"})->getNode("main").get<int>("n"), 2);
}

// A level or a screen of one's own lies in the writable folder, but one that cannot be read there,
// or lacks what its reader needs, is not read: the shipped file is, with one warning a start.
TEST_F(Xml, ACopyThatDoesNotReadAsTheShippedFileGivesWayToIt) {
    // The n on the root tells which file was read: 1 for the shipped level, 2 for the player's
    // own.
    const auto level = [](int n) {
        return std::regex_replace(DrawnLevel{"w b ."}.xml(), std::regex("^<Board>"),
                                  "<Board n='" + std::to_string(n) + "'>");
    };
    files.setAsset("levels/world_1/w.xml", level(1));
    const std::string own = level(2);
    // Spaces after the root change nothing in the document, so this copy is exactly as large as is
    // allowed, and the next case exceeds that by a single one.
    const std::string largest = own + std::string(cXml::kLargestFile - own.size(), ' ');
    const struct {
        std::optional<std::string> copy;  // none for a link out
        int read;
        const char* warning;
    } cases[] = {
        {largest, 2, nullptr},
        {largest + ' ', 1, "world_1/w.xml: is too large to be read"},
        {std::nullopt, 1, "world_1/w.xml: is not a file that the game may read"},
        {"", 1, "world_1/w.xml: is damaged"},
        {own.substr(0, 20), 1, "world_1/w.xml: is damaged"},
        {"<notaboard/>", 1, "world_1/w.xml: lacks /Board;"},
        {"<Board n='2'/>", 1, "world_1/w.xml: lacks /Board/Background with a floor on cell 0 0;"}};
    for (const auto& [copy, read, warning] : cases) {
        SCOPED_TRACE(copy ? copy->substr(0, 40) : "a link out");
        // A warning is given once a start, so each case needs a fresh one for its own to appear.
        launchEmptyScene();
        files.setSaved("world_1/w.xml", copy);
        if (!copy) files.plantLinkOut("world_1/w.xml");
        for (int twice = 0; twice < 2; ++twice) {
            const auto loaded = cXml::loadXML("levels/world_1/w.xml", cBoard::kLevelNeeds);
            EXPECT_EQ(loaded->getNode("Board").get<int>("n"), read);
        }
        // The question is whether a usable level can be had, so the answer is yes even where the
        // saved copy was refused.
        EXPECT_TRUE(cXml::holds("levels/world_1/w.xml", cBoard::kLevelNeeds));
        if (warning) {
            EXPECT_THAT(std::exchange(warnings, {}),
                        ElementsAre(AllOf(HasSubstr(warning), HasSubstr("levels/world_1/w.xml"))));
        }
        EXPECT_THAT(warnings, IsEmpty());
    }

    launchEmptyScene();
    files.makeUnreadable("world_1/w.xml");
    EXPECT_EQ(
        cXml::loadXML("levels/world_1/w.xml", cBoard::kLevelNeeds)->getNode("Board").get<int>("n"),
        1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("world_1/w.xml: cannot be read")));
}

// A screen's copy holds at every place what the shipped screen does; the n-th element of a name is
// matched with the n-th of that name.
TEST_F(Xml, AScreenCopyThatLacksAnElementOfTheShippedScreenGivesWayToIt) {
    files.setAsset("xml/s.xml", "<main n='1'><A a='1'><P/></A><B/><B k='1'/></main>");
    // The first copy is accepted: elements of different names may change order, values may differ,
    // and additions do no harm. Order does matter between namesakes: in the last case both B are
    // there, but the k has moved to the first, so the second lacks it.
    const std::pair<const char*, const char*> cases[] = {
        {"<main n='2'><B/><A a='2'><P q='1'/><Q/></A><B k='2' z='1'/><C/></main>", nullptr},
        {"<main><A a='1'><P/></A><B/><B k='1'/></main>", "lacks the n of /main;"},
        {"<main n='2'><B/><B k='1'/></main>", "lacks /main/A;"},
        {"<main n='2'><A><P/></A><B/><B k='1'/></main>", "lacks the a of /main/A;"},
        {"<main n='2'><A a='1'/><B/><B k='1'/></main>", "lacks /main/A/P;"},
        {"<main n='2'><A a='1'><P/></A><B k='1'/></main>", "lacks /main/B[2];"},
        {"<main n='2'><A a='1'><P/></A><B k='1'/><B/></main>", "lacks the k of /main/B[2];"},
    };
    for (const auto& [copy, warning] : cases) {
        SCOPED_TRACE(copy);
        launchEmptyScene();
        files.setSaved("s.xml", copy);
        EXPECT_EQ(cScreenBuilder("xml/s.xml").root().get<int>("n"), warning ? 1 : 2);
        if (warning) {
            EXPECT_THAT(std::exchange(warnings, {}),
                        ElementsAre(AllOf(HasSubstr("s.xml: "), HasSubstr(warning),
                                          HasSubstr("the shipped xml/s.xml is read instead"))));
        }
        EXPECT_THAT(warnings, IsEmpty());
    }
}

// Every file that the game reads in this way, hollowed as a hand or a tool might leave it, or with
// one of its values changed.
TEST_F(Xml, EveryShippedFileGivesWayToAHollowCopyButNotToOneWithOtherValues) {
    namespace fs = std::filesystem;
    struct sFile {
        std::string name;
        const sNeeds* needs = nullptr;              // none for the whole of the shipped file
        std::map<std::string, std::string> gaps{};  // where the needs name them in their own words
    };
    std::vector<sFile> shipped;
    const fs::path assets = fs::path(files.assetFolder()) / "hd";
    const auto add = [&](const std::string& folder, const std::regex& pattern) {
        for (const fs::directory_entry& file : fs::directory_iterator(assets / folder)) {
            const std::string name = file.path().filename().string();
            // The pattern must match the whole name, so world_\d+ takes in world_1.xml but not a
            // level such as w_1_6.xml, which is added by hand below with the needs of a board.
            if (std::regex_match(name, pattern)) shipped.push_back({folder + '/' + name});
        }
    };
    add("xml", std::regex(R"((?!datag4\.xml$).*\.xml)"));
    add("levels", std::regex(R"(world_\d+\.xml)"));
    // The board's needs describe a gap in their own words, not as the place of the removed node,
    // so the expected words are given for each way of hollowing the file.
    shipped.push_back({"levels/world_1/w_1_6.xml",
                       &cBoard::kLevelNeeds,
                       {{kEmptied, "/Board/Background with a floor on cell 0 0"},
                        {kFirstChildren, "/Board/Background with a floor on cell 0 6"},
                        {kAttribute, "a WinType that the board knows at /Board/GameWin/Item"}}});
    // Without a lower bound, a pattern that matched nothing would leave the loop below with little
    // to check and the test would still pass.
    ASSERT_GE(shipped.size(), 22U);

    std::size_t hollowed = 0;  // all but a file with nothing under its root
    for (const sFile& file : shipped) {
        SCOPED_TRACE(file.name);
        const std::string text = files.asset(file.name).value();
        const std::string expected = cXml::loadAsset(file.name)->text();
        const std::string root = cXml::loadAsset(file.name)->document().document_element().name();
        // The root's name is held in a local string because the pointer from c_str() is good only
        // while that string lives.
        const sNeeds needs = file.needs ? *file.needs : sNeeds{root.c_str()};
        for (const sCopy& copy : copiesOf(text)) {
            SCOPED_TRACE(copy.way);
            launchEmptyScene();
            files.setSaved(cXml::getAbsolutFileName(file.name), copy.text);
            std::string read;
            // The second load must give the same text and add no second warning.
            for (int twice = 0; twice < 2; ++twice) read = cXml::loadXML(file.name, needs)->text();
            if (copy.gap.empty()) {
                EXPECT_EQ(read, reread(copy.text));
                EXPECT_THAT(warnings, IsEmpty());
                continue;
            }
            ++hollowed;
            const auto own_gap = file.gaps.find(copy.way);
            const std::string gap = own_gap == file.gaps.end() ? copy.gap : own_gap->second;
            EXPECT_EQ(read, expected);
            EXPECT_THAT(
                std::exchange(warnings, {}),
                ElementsAre(AllOf(HasSubstr(cXml::getAbsolutFileName(file.name) + ": lacks "),
                                  HasSubstr(gap),
                                  HasSubstr("; the shipped " + file.name + " is read instead"))));
        }
    }
    // Three of the four ways hollow a file, and one file may have nothing to lose: with 22 files
    // that makes at least 3 * 21 = 63 refused copies.
    EXPECT_GE(hollowed, 3 * (shipped.size() - 1));
}

TEST_F(Xml, AFileFullOfFaultsWarnsAFewTimesAndThenCounts) {
    std::string items;
    for (int i = 0; i < 300'000; ++i) items += "<e a='1'/>";
    {
        // The inner block matters: the line that counts the remaining warnings is not there at its
        // last check, and appears once the screen has been destroyed.
        const auto screen = screenOf(items);
        for (const cXmlNode& element : screen.root().children()) element.get<Vec2>("a");
        screen.root().getElem("e").get<Vec2>("a");
        EXPECT_EQ(warnings.size(), std::size_t{cXml::kMostWarnings});
    }
    // One number is too few for a Vec2, so the loop gives 300000 warnings and the extra read one
    // more. Ten are written out, which leaves 300001 - 10 = 299991 for the count.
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
    // The four lookups give one warning apiece; using the empty widgets, or tapping where they
    // are, adds none.
    EXPECT_THAT(warnings, testing::AllOf(testing::SizeIs(4), Each(HasSubstr("xml/test.xml"))));

    warnings.clear();
    cScreenBuilder("xml/none.xml").picture("P", scene()).shown();
    // A file that is not there gives a single warning, with none on top for the picture sought in
    // it.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("xml/none.xml")));
}

}  // namespace
