/*
 * Turns the child elements of one XML element into pictures, buttons, texts and sounds. The widget
 * methods look up an element by name and pass it to `build`, which creates the widget, adds it to
 * its parent and only then loads it. A missing or unloadable element still gives an object, so
 * callers can chain their setup without a check.
 */
#include "framework/screen_builder.h"

namespace {

template <class Widget>
cBuiltWidget<Widget> build(const cXmlNode& element, engine::Node& parent) {
    Widget* const widget = parent.addChild(Widget::create());
    widget->setName(element.name());
    // An empty element is not loaded, so this warning is only for one that exists but fails to
    // load.
    if (element && !widget->loadXML(element)) element.warn("has no <Picture>");
    return cBuiltWidget(widget);
}

}  // namespace

cScreenBuilder::cScreenBuilder(const std::string& path, const char* root)
    : m_document(cXml::loadXML(path, {root})), m_root(m_document->requireNode(root)) {}

std::vector<cXmlNode> cScreenBuilder::entries(const char* name) const {
    return m_root.requireElem(name).children();
}

void cScreenBuilder::loadPanel(cPicture& screen) const {
    // A builder made from an element holds no document, and the screen then keeps its name.
    if (m_document) screen.setName(m_document->fileName());
    // The qualified call runs `cPicture`'s own loading even where the screen's class overrides it.
    if (m_root && !screen.cPicture::loadXML(m_root)) m_root.warn("has no <Picture>");
}

cBuiltWidget<cPicture> cScreenBuilder::picture(const char* name, engine::Node& parent) const {
    return picture(m_root.requireElem(name), parent);
}

cBuiltWidget<cPicture> cScreenBuilder::picture(const cXmlNode& element, engine::Node& parent) {
    return build<cPicture>(element, parent);
}

cBuiltWidget<cButton> cScreenBuilder::button(const char* name, engine::Node& parent) const {
    return build<cButton>(m_root.requireElem(name), parent);
}

cBuiltWidget<cText> cScreenBuilder::text(const char* name, engine::Node& parent) const {
    return build<cText>(m_root.requireElem(name), parent);
}

cMusic cScreenBuilder::sound(const char* name) const {
    const cXmlNode element = m_root.requireElem(name);
    cMusic cue;
    if (element && !cue.loadXML(element)) element.warn("has no <Sound>");
    return cue;
}

std::vector<cPicture*> cScreenBuilder::templates(const char* name, engine::Node& parent) const {
    std::vector<cPicture*> pictures;
    for (const cXmlNode& entry : entries(name)) {
        // The pictures keep the order of the entries, so index i belongs to the i-th child.
        pictures.push_back(picture(entry, parent).invisible());
    }
    return pictures;
}
