#pragma once

#include <cstdint>
#include <functional>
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

    /// Logs a warning that names the file and this element.
    void warn(std::string_view problem) const;

private:
    bool readNumbers(const char* name, std::initializer_list<float*> out) const;

    pugi::xml_node m_node;
    const cXml* m_document = nullptr;
};

/// A loaded XML document. A copy in the writable folder is preferred to the asset.
///
/// No file far larger than any that the game ships or writes is ever read. A document warns a few
/// times in full, and then only counts, so that a file full of faults fills no log.
class cXml : public cSingleton<cXml> {
public:
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{4} << 20;
    static constexpr int kMostWarnings = 10;

    /// Never null: a file that cannot be read or parsed gives a warning and an empty document. A
    /// saved copy that cannot be read, or is too large, gives way to the asset, with a warning the
    /// first time.
    static std::unique_ptr<cXml> loadXML(const std::string& name);
    /// Reads what it can of a file too large to be read whole.
    using Sieve = std::function<std::optional<std::string>(const std::string& path)>;

    /// For a document that gets saved. A saved copy that cannot be read or parsed or lacks one of
    /// the `required` element paths is set aside under another name, and the asset is loaded in
    /// its place. One that is too large is read through `sieve`, or else set aside too.
    static std::unique_ptr<cXml> loadOrRestore(const std::string& name,
                                               std::initializer_list<const char*> required,
                                               const Sieve& sieve = {});
    /// The asset itself, whatever copy of it is saved.
    static std::unique_ptr<cXml> loadAsset(const std::string& name);
    /// Whether the file that `loadXML` would read parses, with a root element of that name. Quiet.
    static bool holdsRoot(const std::string& name, const char* root);
    /// The name without its first folder, which is its name in the writable folder.
    static std::string getAbsolutFileName(const std::string& name);

    explicit cXml(std::string name) : m_name(std::move(name)), m_source(m_name) {}
    ~cXml() override { reportWithheldWarnings(); }

    const std::string& fileName() const { return m_name; }
    /// The file that the document was read from, as warnings name it: the saved copy in the
    /// writable folder, or the asset's name.
    const std::string& sourceName() const { return m_source; }
    bool isSavedCopy() const { return m_source == savedPath(); }
    /// The root element of that name, or none.
    cXmlNode getNode(const char* name) const { return {m_document.child(name), this}; }
    /// The same for a root that must be there: its absence is a warning.
    cXmlNode requireNode(const char* name) const;
    pugi::xml_node getElement(const char* name) const { return m_document.child(name); }
    const pugi::xml_document& document() const { return m_document; }

    /// Writes the copy in the writable folder. A failure warns and leaves the old copy whole.
    bool save() const;
    /// The document as `save` writes it.
    std::string text() const;

    /// Puts `kept` in the place of what was read from the saved copy, and saves it if it differs.
    /// When the copy held more than `kept` does, the file as it was read is first kept beside it,
    /// with a warning, unless an earlier start kept the same already; if it cannot be kept, nothing
    /// is saved.
    void replaceSavedCopy(pugi::xml_document& kept, bool held_more);

    /// A warning about the file, counted among the few that are logged in full.
    void warn(std::string_view problem) const;
    /// Logs how many warnings went unlogged, if any did.
    void reportWithheldWarnings() const;

private:
    std::string savedPath() const;
    bool write(const std::string& content) const;
    bool parse(const std::string& path, bool is_quiet = false);
    bool parseText(const std::string& path, const std::string& content, bool is_quiet = false);
    /// The saved copy in the writable folder when there is one that may be read, else the asset;
    /// `problem` says why a copy that stands there gives way.
    std::string pathToRead(std::string& problem) const;
    void setSavedCopyAside(const std::string& why);
    bool keepAsReadOnce();
    bool isKeptAs(const std::string& aside) const;
    std::string freeNameBeside(const char* suffix) const;

    std::string m_name;
    std::string m_source;
    pugi::xml_document m_document;
    std::string m_as_read;             // of the saved copy, until it is replaced
    std::uintmax_t m_sieved_size = 0;  // of a saved copy too large to be read whole
    bool m_may_save = true;
    mutable int m_warnings = 0;
};
