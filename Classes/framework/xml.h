#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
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

    /// The path from the root, with the place among the elements of the same name where there are
    /// several: "/Board/English/Text[3]".
    std::string place() const;

    /// Logs a warning that names the file and this element.
    void warn(std::string_view problem) const;

private:
    bool readNumbers(const char* name, std::initializer_list<float*> out) const;

    pugi::xml_node m_node;
    const cXml* m_document = nullptr;
};

/// What a reader needs of its file, which a copy of the file in the writable folder must hold to
/// be read in place of the shipped file. By default that is the whole of the shipped file: at
/// every place, the same elements, at least as many of each name, each with the attributes that
/// the shipped one has, whatever their values. A file that is meant to differ from the shipped one
/// names a check of its own.
struct sNeeds {
    /// What the root lacks, by its path, such as "/Board/Background with a floor on cell 4 2";
    /// empty when it lacks nothing.
    using Check = std::string (*)(const cXmlNode& root);

    const char* root;
    Check lacks = nullptr;
};

/// A loaded XML document. A copy in the writable folder is preferred to the asset, as long as it
/// holds what its reader needs.
///
/// No file far larger than any that the game ships or writes is ever read. A document warns a few
/// times in full, and then only counts, so that a file full of faults fills no log.
class cXml : public cSingleton<cXml> {
public:
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{4} << 20;
    static constexpr int kMostWarnings = 10;

    /// Never null: a file that cannot be read or parsed gives a warning and an empty document. A
    /// copy that cannot be read, or does not hold what the reader needs, gives way to the asset,
    /// with a warning once a start.
    static std::unique_ptr<cXml> loadXML(const std::string& name, const sNeeds& needs);
    /// The asset itself, whatever copy of it is saved.
    static std::unique_ptr<cXml> loadAsset(const std::string& name);
    /// Whether `loadXML` would find a file that holds what the reader needs. Quiet.
    static bool holds(const std::string& name, const sNeeds& needs);
    /// The name without its first folder, which is its name in the writable folder.
    static std::string getAbsolutFileName(const std::string& name);

    explicit cXml(std::string name) : m_name(std::move(name)), m_source(m_name) {}
    ~cXml() override { reportWithheldWarnings(); }

    const std::string& fileName() const { return m_name; }
    /// The file that the document was read from, as warnings name it: the saved copy in the
    /// writable folder, or the asset's name.
    const std::string& sourceName() const { return m_source; }
    void setSourceName(std::string source) { m_source = std::move(source); }
    /// The root element of that name, or none.
    cXmlNode getNode(const char* name) const { return {m_document.child(name), this}; }
    /// The same for a root that must be there: its absence is a warning.
    cXmlNode requireNode(const char* name) const;
    pugi::xml_node getElement(const char* name) const { return m_document.child(name); }
    pugi::xml_document& document() { return m_document; }
    const pugi::xml_document& document() const { return m_document; }
    /// Parses `content` in place of the document. Quiet.
    bool parse(std::string_view content);
    /// The copy of it in the writable folder, whether or not there is one.
    std::string savedPath() const;

    /// Writes the copy in the writable folder. A failure leaves the old copy whole, and warns once
    /// until a save succeeds again.
    bool save() const;
    /// The document as `save` writes it.
    std::string text() const;

    /// A warning about the file, counted among the few that are logged in full.
    void warn(std::string_view problem) const;
    /// Logs how many warnings went unlogged, if any did.
    void reportWithheldWarnings() const;

private:
    /// Reads the copy when it may be read and holds what `needs` asks, else the asset. Says why a
    /// copy gives way unless `is_quiet`.
    bool read(const sNeeds& needs, bool is_quiet);
    bool readFile(const std::string& path, bool is_quiet);
    /// What the document lacks of what `needs` asks, by its path; empty when it lacks nothing.
    std::string lackOf(const sNeeds& needs) const;

    std::string m_name;
    std::string m_source;
    pugi::xml_document m_document;
    mutable bool m_save_failed = false;
    mutable int m_warnings = 0;
};
