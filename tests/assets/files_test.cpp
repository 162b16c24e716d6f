/*
 * Checks the shipped files against what the screen, board and world files ask for: pictures
 * decode, sounds and fonts exist, texts are worded in each of kLanguages and the fonts can draw
 * them. valuesOf gathers names or ids with an XPath query, and wordingsOf looks one text up in
 * each language. Both report failures themselves, so a test may call them for that alone. The last
 * test reads the pixels of a single animation.
 */
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "assets_fixture.h"
#include "framework/localize.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(FakeFiles().assetFolder()) / "hd";

/// The values that the query finds in the screen, board and world files.
std::set<std::string> valuesOf(const char* attribute_query) {
    std::set<std::string> values;
    for (const char* folder : {"xml", "levels"}) {
        for (const fs::directory_entry& file : fs::directory_iterator(kAssets / folder)) {
            if (file.is_directory()) continue;
            pugi::xml_document document;
            EXPECT_TRUE(document.load_file(file.path().c_str())) << file;
            // The query has to select attributes, since an element would yield an empty value
            // here. The set keeps one copy of a name that several files use.
            for (const pugi::xpath_node& found : document.select_nodes(attribute_query)) {
                values.insert(found.attribute().value());
            }
        }
    }
    // Without this, a query that matches nothing would let the loops of its callers pass without
    // checking a thing.
    EXPECT_THAT(values, testing::Not(IsEmpty())) << attribute_query;
    return values;
}

std::vector<sGameLangLib> wordingsOf(int id) {
    std::vector<sGameLangLib> wordings;
    // Switches the shared dictionary and leaves it on the last of kLanguages.
    cLocalize& dictionary = *cLocalize::getInstance();
    for (const char* language : kLanguages) {
        dictionary.setCurLang(cLocalize::slotOfLanguage(language));
        sGameLangLib& wording = wordings.emplace_back();
        // A missing wording is reported but stays in the list, which therefore has one entry for
        // each language.
        EXPECT_TRUE(dictionary.getNewString(wording, id) && !wording.text.empty())
            << "text " << id << " in " << language;
    }
    return wordings;
}

TEST_F(ShippedAssets, EveryPictureDecodesAndEverySoundAndFontIsThere) {
    for (const std::string& name : valuesOf("//@Texture")) {
        EXPECT_TRUE(desktop::Surface(IMG_Load((kAssets / name).c_str()))) << name;
    }
    for (const std::string& name : valuesOf("//Sound/@file | //@Ttf")) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name;
    }
}

TEST_F(ShippedAssets, EveryTextThatIsAskedForExistsInEveryLanguage) {
    GameHost game;
    game.start();
    for (const std::string& id : valuesOf("//@Id_localize")) wordingsOf(std::stoi(id));
    for (const int goal : {101, 103, 105, 107, 109, 111, 113}) wordingsOf(goal);
}

TEST_F(ShippedAssets, TheFontsHaveAGlyphForEveryCharacter) {
    GameHost game;
    game.start();
    // Grouped by font because the font comes with the wording, so one text may use different fonts
    // in different languages.
    std::map<std::string, std::string> text_by_font;
    for (const std::string& id : valuesOf("/Board/*/Text/@Id")) {
        for (const sGameLangLib& wording : wordingsOf(std::stoi(id))) {
            text_by_font[wording.font] += wording.text;
        }
    }
    for (const auto& [name, words] : text_by_font) {
        // The 16 is just a point size; the characters that a font covers do not depend on it.
        const desktop::Handle<TTF_Font, TTF_CloseFont> font(
            TTF_OpenFont((kAssets / name).c_str(), 16));
        ASSERT_TRUE(font) << name;
        // The game appends amounts to some texts.
        const std::string text = words + " 0123456789%:";
        // The extra byte takes in the string's closing zero, which becomes the zero code that ends
        // the loop below. Naming the byte order keeps a byte order mark out of the result.
        const desktop::Handle<void, SDL_free> decoded(
            SDL_iconv_string("UTF-32LE", "UTF-8", text.c_str(), text.size() + 1));
        ASSERT_TRUE(decoded);
        for (const auto* code = static_cast<const Uint32*>(decoded.get()); *code; ++code) {
            // A line break is not drawn, so the font may lack it.
            EXPECT_TRUE(*code == '\n' || TTF_GlyphIsProvided32(font.get(), *code))
                << name << " lacks U+" << std::hex << *code;
        }
    }
}

// The ball leaves its flashes off its cross on their last frame, so that frame must show nothing.
TEST_F(ShippedAssets, TheBallsFlashEndsOnAnEmptyFrame) {
    pugi::xml_document board;
    ASSERT_TRUE(board.load_file((kAssets / "xml/board.xml").c_str()));
    const pugi::xml_node flash = board.select_node("/Board/BonusBallBam/Picture").node();
    // In this format the bytes of a pixel lie in memory as red, green, blue, alpha, so the alpha
    // is at offset 3 below.
    const desktop::Surface sheet(SDL_ConvertSurfaceFormat(
        desktop::Surface(IMG_Load((kAssets / flash.attribute("Texture").value()).c_str())).get(),
        SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(sheet);
    int columns = 0;
    int rows = 0;
    std::istringstream(flash.attribute("Animation_columns_rows").value()) >> columns >> rows;
    const int last = flash.attribute("Animation_count").as_int() - 1;
    // Stops before the divisions below if the attributes are missing or hold no usable numbers.
    ASSERT_TRUE(columns > 0 && rows > 0 && last > 0);
    const int width = sheet->w / columns;
    const int height = sheet->h / rows;

    int seen = 0;
    const auto* pixels = static_cast<const Uint8*>(sheet->pixels);
    // Frames run along the rows. With 4 columns, 8 frames and cells of 64 by 64, last is 7, in row
    // 1 and column 3, so y runs from 64 to 127 and x from 192 to 255.
    for (int y = last / columns * height; y < (last / columns + 1) * height; ++y) {
        for (int x = last % columns * width; x < (last % columns + 1) * width; ++x) {
            // Rows are stepped by pitch, as a surface may pad them beyond its width times 4.
            seen += pixels[y * sheet->pitch + x * 4 + 3] != 0;
        }
    }
    EXPECT_EQ(seen, 0) << "pixels left on the last frame";
}

}  // namespace
