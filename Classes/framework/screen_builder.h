#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/button.h"
#include "framework/music.h"
#include "framework/picture.h"
#include "framework/text.h"
#include "framework/xml.h"

/// A widget that has just been built, for setting it up in the same line.
template <class Widget>
class cBuiltWidget {
public:
    explicit cBuiltWidget(Widget* widget) : m_widget(widget) {}

    operator Widget*() const { return m_widget; }
    Widget* operator->() const { return m_widget; }

    cBuiltWidget shown() const { return then(&Widget::showPicture); }
    cBuiltWidget hidden() const { return then(&Widget::hidePicture); }
    cBuiltWidget invisible() const { return then(&Widget::setVisible, false); }
    cBuiltWidget zOrder(int z_order) const { return then(&Widget::setZOrder, z_order); }
    cBuiltWidget tag(int value) const { return then(&Widget::setTag, value); }
    cBuiltWidget userData(void* data) const { return then(&Widget::setUserData, data); }
    /// On touch-up.
    cBuiltWidget onClick(ClickCallback callback) const {
        return then(&Widget::setClickUpDownMoveCancell, callback, ePictureClickUp);
    }
    /// On touch-down.
    cBuiltWidget onPress(ClickCallback callback) const {
        return then(&Widget::setClickUpDownMoveCancell, callback, ePictureClickDown);
    }

private:
    template <class Method, class... Arguments>
    cBuiltWidget then(Method method, Arguments... arguments) const {
        (m_widget->*method)(arguments...);
        return *this;
    }

    Widget* m_widget;
};

/// Builds widgets from the children of one element, and names each after its element:
///
///     const cScreenBuilder screen("xml/likemenu.xml");
///     screen.loadPanel(*this);
///     m_shadow = screen.picture("Shadow", *this).hidden();
///     m_exit = screen.button("Exit", sprite()).hidden().onClick(ClickExit);
///
/// A missing element gives a warning and an empty widget, never null.
class cScreenBuilder {
public:
    explicit cScreenBuilder(const std::string& path, const char* root = "main");
    /// For a part of a document that somebody else holds.
    explicit cScreenBuilder(cXmlNode element) : m_root(element) {}

    const cXmlNode& root() const { return m_root; }
    bool has(const char* name) const { return static_cast<bool>(m_root.getElem(name)); }
    /// The children of a list element.
    std::vector<cXmlNode> entries(const char* name) const;

    /// Loads a screen's own picture from the root, and names the screen after its file.
    void loadPanel(cPicture& screen) const;
    cBuiltWidget<cPicture> picture(const char* name, engine::Node& parent) const;
    static cBuiltWidget<cPicture> picture(const cXmlNode& element, engine::Node& parent);
    cBuiltWidget<cButton> button(const char* name, engine::Node& parent) const;
    cBuiltWidget<cText> text(const char* name, engine::Node& parent) const;
    cMusic sound(const char* name) const;
    /// An invisible picture for each entry of a list element.
    std::vector<cPicture*> templates(const char* name, engine::Node& parent) const;

private:
    std::unique_ptr<cXml> m_document;
    cXmlNode m_root;
};
