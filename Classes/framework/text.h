#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "framework/basics.h"
#include "framework/localize.h"

namespace engine {
class Label;
}
class cXmlNode;

/// A label with an optional drop shadow. With a dictionary id, it takes its words from the
/// dictionary whenever it is made visible in a new language.
class cText : public engine::Layer {
public:
    static std::unique_ptr<cText> create() { return std::make_unique<cText>(); }

    /// The three ways to build it. `loadXML` returns false when given no element.
    bool loadXML(const cXmlNode& element);
    void createCText(const std::string& font, int size);
    /// Copies neither the shadow nor the dictionary id.
    void createFromCText(const cText& other);

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    void setText(int number) { setText(std::to_string(number)); }
    void setPlusText(const std::string& text) { setText(m_text + text); }
    void setPlusText(int number) { setPlusText(std::to_string(number)); }
    void setColour(Colour colour);

    void setVisible(bool visible) override;
    void setLocalizeText(const sGameLangLib& record);
    void setLocalizeId(int id) { m_id = id; }
    /// Makes the next showing look the text up again, even in the same language.
    void forgetLanguage() { m_last_language = cLocalize::kNoLanguage; }

    /// Null until built, and when not even the fallback font can be used.
    engine::Label* label() const { return m_label; }

private:
    static constexpr int kDefaultSize = 16;

    engine::Label* addLabel(Vec2 position, Colour colour);
    void buildLabel();

    struct sStyle {
        std::string font;
        int size = kDefaultSize;
        Vec2 position;
        Colour colour;
        int z_order = 0;
        float rotation = 0;
    };

    std::string m_text;
    sStyle m_style;
    engine::Label* m_label = nullptr;
    engine::Label* m_shadow = nullptr;
    std::optional<int> m_id;
    int m_last_language = cLocalize::kNoLanguage;
};
