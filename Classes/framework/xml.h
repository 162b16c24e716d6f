#pragma once

#include <initializer_list>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/basics.h"
#include "framework/singleton.h"

class cXml;

/// An element of a document, or none. It must not outlive the document. Reading from none is safe
/// and finds nothing.
class cXmlNode {
public:
    cXmlNode() = default;
    cXmlNode(pugi::xml_node node, const cXml* document) : m_node(node), m_document(document) {}

    explicit operator bool() const { return !m_node.empty(); }
    const char* name() const { return m_node.name(); }
    pugi::xml_node getXmlNode() const { return m_node; }

    /// The first child element of that name, or none.
    cXmlNode getElem(const char* name) const { return {m_node.child(name), m_document}; }
    /// The same for a child that must be there: its absence is a warning.
    cXmlNode requireElem(const char* name) const;
    /// The child elements in document order, whatever their names.
    std::vector<cXmlNode> children() const;

    /// Each returns false and leaves `out` alone when the attribute is absent, or, with a warning,
    /// when it holds too few numbers or one that is not finite.
    bool getAtribute(int& out, const char* name) const;
    bool getAtribute(float& out, const char* name) const;
    bool getAtribute(bool& out, const char* name) const;
    bool getAtribute(std::string& out, const char* name) const;
    bool getAtribute(Vec2& out, const char* name) const;
    bool getAtribute(Rect& out, const char* name) const;
    bool getAtribute(Colour& out, const char* name) const;

    /// The attribute's value, or `fallback`.
    template <class T>
    T get(const char* name, T fallback = {}) const {
        getAtribute(fallback, name);
        return fallback;
    }

    /// Logs a warning that names the file and this element.
    void warn(std::string_view problem) const;

private:
    bool readNumbers(const char* name, std::initializer_list<float*> out) const;

    pugi::xml_node m_node;
    const cXml* m_document = nullptr;
};

/// A loaded XML document. A copy in the writable folder is preferred to the asset.
class cXml : public cSingleton<cXml> {
public:
    /// Never null: a file that cannot be read or parsed gives a warning and an empty document.
    static std::unique_ptr<cXml> loadXML(const std::string& name);
    /// For a document that gets saved. A saved copy that cannot be parsed or lacks one of the
    /// `required` element paths is kept under another name, and the asset is loaded in its place.
    static std::unique_ptr<cXml> loadOrRestore(const std::string& name,
                                               std::initializer_list<const char*> required);
    /// The asset itself, whatever copy of it is saved.
    static std::unique_ptr<cXml> loadAsset(const std::string& name);
    /// The name without its first folder, which is its name in the writable folder.
    static std::string getAbsolutFileName(const std::string& name);

    explicit cXml(std::string name) : m_name(std::move(name)), m_source(m_name) {}

    const std::string& fileName() const { return m_name; }
    /// The file that the document was read from, as warnings name it: the saved copy in the
    /// writable folder, or the asset's name.
    const std::string& sourceName() const { return m_source; }
    /// The root element of that name, or none.
    cXmlNode getNode(const char* name) const { return {m_document.child(name), this}; }
    /// The same for a root that must be there: its absence is a warning.
    cXmlNode requireNode(const char* name) const;
    pugi::xml_node getElement(const char* name) const { return m_document.child(name); }

    /// Writes the copy in the writable folder. A failure warns and leaves the old copy whole.
    bool save() const;

    /// Keeps of a saved copy only the elements and attributes that stand at the same places in
    /// `shape`, in this document's order and, of two of one name, the first. A copy that held more
    /// is kept beside it once, with a warning, and saved as it now stands, so that nothing the game
    /// does not read is written again at every save.
    void keepShapeOf(const cXml& shape);

private:
    std::string savedPath() const;
    bool parse(const std::string& path);
    void setSavedCopyAside();
    std::string freeNameBeside(const char* suffix) const;

    std::string m_name;
    std::string m_source;
    pugi::xml_document m_document;
    bool m_may_save = true;
};
