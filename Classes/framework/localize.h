#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "framework/basics.h"
#include "framework/singleton.h"

/// One text in one language.
struct sGameLangLib {
    Vec2 position;
    std::string font;
    int size = 0;
    std::string text;
    int id = -1;
    bool has_size = false;
    bool has_position = false;
};

/// The dictionary and the current language. A text picks a change up when it is next shown.
class cLocalize : public engine::Layer, public cSingleton<cLocalize> {
public:
    static constexpr int kEnglish = 0;
    /// One past the last language slot. It finds no texts.
    static constexpr int kNoLanguage = 10;

    static std::unique_ptr<cLocalize> create() { return std::make_unique<cLocalize>(); }
    /// The slot for a two-letter code; English for a language that the game does not speak.
    static int slotOfLanguage(std::string_view code);
    /// Whether the slot holds one of the game's languages: not every slot below `kNoLanguage` does.
    static bool isLanguage(int slot);

    /// Starts in the language of the profile, which must exist.
    cLocalize();

    void loadXML();
    void setCurLang(int slot);
    int getCurLang() const { return m_current; }
    /// Copies the first record of that id in the current language, if there is one.
    bool getNewString(sGameLangLib& out, int id) const;

private:
    std::array<std::vector<sGameLangLib>, kNoLanguage> m_languages;
    int m_current;
};
