/*
 * Text widgets are built from screen XML, shown in several languages or given words directly, and
 * judged by the engine labels they drive; a pause marker's callback is fired twice and then
 * replaced, with no screen at all.
 */
#include "engine/label.h"
#include "framework/pause.h"
#include "framework_fixture.h"

namespace {

using Texts = FrameworkTest;

TEST_F(Texts, AreTranslatedWhenNextShownInANewLanguage) {
    files.setAsset("xml/dictonary.xml", R"(<Board>
        <English><t Id="1" Text="Play"/><t Id="1" Text="Second"/></English>
        <Germany><t Id="1" Text="Spielen" Pos="5 6" Size="10"/></Germany>
        <Italy/><Spain/><France/><Rus/><Japan/><Chine/></Board>)");
    loadProfile();
    cText& text = *screenOf("<T Text='?' Id_localize='1' Pos='1 2' Size='20'/>").text("T", scene());
    // Slots do not follow the dictionary's order: slot 3 brings up Germany, its second element.
    // The language is set before setVisible, since showing the text is what translates it.
    const auto show_in = [&](int slot) {
        cLocalize::getInstance()->setCurLang(slot);
        text.setVisible(true);
        return text.label()->text();
    };
    EXPECT_EQ(show_in(0), "Play");
    EXPECT_EQ(text.label()->position(), (Vec2{1, 2}));
    text.setPlusText(5);
    EXPECT_EQ(show_in(0), "Play5");
    text.forgetLanguage();
    EXPECT_EQ(show_in(0), "Play");

    EXPECT_EQ(show_in(3), "Spielen");
    EXPECT_EQ(text.label()->position(), (Vec2{5, 6}));
    // The height of 12 comes from the entry's Size of 10; the element's own 20 gives way to it, as
    // its Pos does.
    EXPECT_FLOAT_EQ(text.label()->size().height, 12);
    EXPECT_EQ(show_in(5), "");
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Texts, KeepTheirShadowBehindThemAndFallBackOnAnotherFont) {
    cText& text = *screenOf(
                       "<T Ttf='none.ttf' Pos='10 10' Rotate='30'>"
                       "<TextShadow ShadowEnable='1' Step='2' Color='1 2 3'/></T>")
                       .text("T", scene());
    text.setText(12);
    ASSERT_EQ(text.children().size(), 2U);
    const auto& shadow = dynamic_cast<engine::Label&>(*text.children().front());
    EXPECT_EQ(shadow.text(), "12");
    // Step 2 is added to x and taken from y, so 10 10 becomes 12 8.
    EXPECT_EQ(shadow.position(), (Vec2{12, 8}));
    EXPECT_EQ(shadow.colour(), (Colour{1, 2, 3}));
    EXPECT_EQ(shadow.rotation(), 0);
    EXPECT_EQ(text.label()->rotation(), 30);
}

TEST(PauseMarker, KeepsItsCallbackUntilAnotherReplacesIt) {
    static int calls = 0;
    cPause marker;
    marker.ShowMenu([] { ++calls; });
    marker.unPause();
    marker.unPause();
    marker.ShowMenu(nullptr);
    marker.unPause();
    EXPECT_EQ(calls, 2);
}

}  // namespace
