/*
 * Shows a string through one engine label, with a second label as its shadow when the XML asks for
 * one. Words and style live in members, and buildLabel makes the main label anew from them, so a
 * change of font, size or position is stored first and built afterwards. The shadow is made only
 * while loading, and later follows just the words.
 */
#include "framework/text.h"

#include "engine/label.h"
#include "framework/xml.h"

namespace {

constexpr const char* kFallbackFont = "fonts/arial.ttf";

}  // namespace

bool cText::loadXML(const cXmlNode& element) {
    if (!element) return false;
    element.getAtribute(m_style.font, "Ttf");
    element.getAtribute(m_text, "Text");
    element.getAtribute(m_style.size, "Size");
    element.getAtribute(m_style.position, "Pos");
    element.getAtribute(m_style.colour, "Color");
    element.getAtribute(m_style.z_order, "ZSort");
    element.getAtribute(m_style.rotation, "Rotate");
    if (int id = 0; element.getAtribute(id, "Id_localize")) m_id = id;

    if (const cXmlNode shadow = element.getElem("TextShadow"); shadow.get<bool>("ShadowEnable")) {
        const auto step = static_cast<float>(shadow.get<int>("Step"));
        // Relies on the position read above. With Step 2, a text at (100, 50) gets its shadow at
        // (102, 48).
        m_shadow = addLabel(m_style.position + Vec2{step, -step}, shadow.get<Colour>("Color"));
    }
    buildLabel();
    return true;
}

void cText::createCText(const std::string& font, int size) {
    m_style = {.font = font, .size = size, .colour = {255, 255, 255}};
    buildLabel();
}

void cText::createFromCText(const cText& other) {
    m_text = other.m_text;
    m_style = other.m_style;
    buildLabel();
}

void cText::setText(const std::string& text) {
    m_text = text;
    if (m_label) m_label->setText(m_text);
    if (m_shadow) m_shadow->setText(m_text);
}

void cText::setColour(Colour colour) {
    m_style.colour = colour;
    // The stored colour serves the next rebuild; the shadow keeps its own.
    if (m_label) m_label->setColour(colour);
}

void cText::setVisible(bool visible) {
    Node::setVisible(visible);
    const cLocalize* const dictionary = cLocalize::getInstance();
    if (!visible || !m_id || !dictionary || m_last_language == dictionary->getCurLang()) return;
    m_last_language = dictionary->getCurLang();
    // The current font goes in first because setLocalizeText takes the record's font
    // unconditionally, unlike position and size.
    sGameLangLib record{.font = m_style.font};
    dictionary->getNewString(record, *m_id);
    setLocalizeText(record);
}

void cText::setLocalizeText(const sGameLangLib& record) {
    if (record.has_position) m_style.position = record.position;
    if (record.has_size) m_style.size = record.size;
    m_style.font = record.font;
    setText(record.text);
    buildLabel();
}

engine::Label* cText::addLabel(Vec2 position, Colour colour) {
    const auto size = static_cast<float>(m_style.size);
    auto label = engine::Label::create(m_text, m_style.font, size);
    // The fallback is tried only when the style's own font gives no label. If both fail the result
    // is null, which the setters test for.
    if (!label) label = engine::Label::create(m_text, kFallbackFont, size);
    if (!label) return nullptr;
    label->setPosition(position);
    label->setColour(colour);
    return addChild(std::move(label));
}

void cText::buildLabel() {
    removeChild(m_label);
    m_label = addLabel(m_style.position, m_style.colour);
    if (m_label) m_label->setRotation(m_style.rotation);
    // The order belongs to this node, so the shadow shares it.
    setZOrder(m_style.z_order);
}
