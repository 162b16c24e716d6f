/*
 * Reads game data from XML, choosing between a saved copy in the writable folder and the shipped
 * asset, and turns attributes into typed values. A load parses the copy, checks it against what
 * the reader needs, and falls back to the asset if anything is missing. Nodes are light handles
 * that point back to their document, through which their warnings are counted and limited. The
 * document's source name matters beyond the log: it also tells the check whether a copy or the
 * asset is loaded.
 */
#include "framework/xml.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"

namespace {

// Collects the pieces in which pugixml hands over its output into one string.
struct sTextWriter : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

std::uint8_t colourComponent(float value) {
    return static_cast<std::uint8_t>(std::fmod(std::max(value, 0.0F), 256.0F));
}

/// An element of the shipped file, or one of its attributes, that a copy lacks.
struct sLack {
    pugi::xml_node element;
    const char* attribute = nullptr;
};

// The n-th child of a name in the shipped file is matched with the n-th child of that name in the
// copy. Only the shipped file's elements are followed, so a copy cannot lead it deeper.
std::optional<sLack> firstLack(pugi::xml_node shipped, pugi::xml_node own) {
    for (const pugi::xml_attribute attribute : shipped.attributes()) {
        if (!own.attribute(attribute.name())) return sLack{shipped, attribute.name()};
    }
    // The copy's child last matched, for each name so far: an element holds few names.
    struct sMatched {
        // Points into the shipped document's own strings, which outlive this search.
        std::string_view name;
        pugi::xml_node own;
    };
    std::vector<sMatched> matched;
    for (const pugi::xml_node child : shipped.children()) {
        if (child.type() != pugi::node_element) continue;
        auto same = std::ranges::find(matched, std::string_view(child.name()), &sMatched::name);
        if (same == matched.end()) {
            // The first child of a name starts at the copy's first one, and later ones step on
            // from there. If the shipped element holds Text, Image, Text and the copy holds Text,
            // Image, the second Text finds no next sibling and is reported.
            same = matched.insert(same, {child.name(), own.child(child.name())});
        } else {
            // The stored node is never none here, because a failed match returns at once.
            same->own = same->own.next_sibling(child.name());
        }
        const pugi::xml_node match = same->own;
        // Without an attribute name, the lack is the element itself.
        if (!match) return sLack{child};
        if (const std::optional<sLack> lack = firstLack(child, match)) return lack;
    }
    return std::nullopt;
}

}  // namespace

cXmlNode cXmlNode::requireElem(const char* name) const {
    const cXmlNode child = getElem(name);
    // Silent when this node is itself none, so that one missing parent does not bring a further
    // warning for each child asked of it.
    if (*this && !child) warn(engine::concat("has no <", name, ">"));
    return child;
}

std::vector<cXmlNode> cXmlNode::children() const {
    std::vector<cXmlNode> elements;
    for (const pugi::xml_node child : m_node.children()) {
        // Comments and text between the elements are nodes too, and are left out.
        if (child.type() == pugi::node_element) elements.emplace_back(child, m_document);
    }
    return elements;
}

bool cXmlNode::getAtribute(int& out, const char* name) const {
    const pugi::xml_attribute attribute = m_node.attribute(name);
    if (attribute) out = attribute.as_int();
    return !attribute.empty();
}

bool cXmlNode::getAtribute(float& out, const char* name) const {
    const pugi::xml_attribute attribute = m_node.attribute(name);
    if (!attribute) return false;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. The value is checked as a double because 1e39 is finite there but does not fit
    // a float.
    if (!(std::abs(attribute.as_double()) <= FLT_MAX)) {
        warn(engine::concat("has a bad ", name));
        return false;
    }
    out = attribute.as_float();
    return true;
}

bool cXmlNode::getAtribute(bool& out, const char* name) const {
    const pugi::xml_attribute attribute = m_node.attribute(name);
    if (attribute) out = attribute.as_bool();
    return !attribute.empty();
}

bool cXmlNode::getAtribute(std::string& out, const char* name) const {
    const pugi::xml_attribute attribute = m_node.attribute(name);
    if (attribute) out = attribute.value();
    return !attribute.empty();
}

bool cXmlNode::getAtribute(Vec2& out, const char* name) const {
    return readNumbers(name, {&out.x, &out.y});
}

bool cXmlNode::getAtribute(Rect& out, const char* name) const {
    return readNumbers(name, {&out.x, &out.y, &out.width, &out.height});
}

bool cXmlNode::getAtribute(Colour& out, const char* name) const {
    float red = 0, green = 0, blue = 0;
    // The components are read as floats, so a fraction or a value above 255 is accepted and then
    // brought into range by colourComponent.
    if (!readNumbers(name, {&red, &green, &blue})) return false;
    out = {colourComponent(red), colourComponent(green), colourComponent(blue)};
    return true;
}

// Every single space ends a number, so two in a row hold an empty one, which reads as 0.
bool cXmlNode::readNumbers(const char* name, std::initializer_list<float*> out) const {
    const pugi::xml_attribute attribute = m_node.attribute(name);
    if (!attribute) return false;
    std::string_view rest = attribute.value();
    // Four slots are enough for the longest list, that of a Rect. The numbers wait here until all
    // have been read, so a failure halfway leaves the caller's value untouched.
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // For two numbers, "10 20" gives the token "10" and leaves "20", which is then taken whole
        // as no space follows. "10" alone leaves nothing for the second round and fails, while
        // anything after the last number needed is ignored. The token is copied because atof needs
        // a terminated string.
        const std::string token(rest.substr(0, rest.find(' ')));
        const double number = std::atof(token.c_str());
        if (rest.empty() || !(std::abs(number) <= FLT_MAX)) {
            warn(engine::concat("needs ", out.size(), " numbers in ", name));
            return false;
        }
        numbers[i] = static_cast<float>(number);
        // The last token has no space after it to drop, so the count is held to what is left.
        rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    }
    std::size_t next = 0;
    for (float* const component : out) *component = numbers[next++];
    return true;
}

std::string cXmlNode::place() const {
    std::string path;
    // Climbs until the parent is the document itself, which is not an element. A none node gives
    // an empty path.
    for (pugi::xml_node node = m_node; node.type() == pugi::node_element; node = node.parent()) {
        const char* const name = node.name();
        std::string step = engine::concat('/', name);
        if (node.previous_sibling(name) || node.next_sibling(name)) {
            // Counting starts at 1, so an element with two earlier siblings of its name gets [3].
            // An only child of its name gets no number.
            int number = 1;
            for (pugi::xml_node before = node.previous_sibling(name); before;
                 before = before.previous_sibling(name)) {
                ++number;
            }
            step += engine::concat('[', number, ']');
        }
        path.insert(0, step);
    }
    return path;
}

void cXmlNode::warn(std::string_view problem) const {
    if (m_document) m_document->warn(engine::concat(m_node.path(), ' ', problem));
}

std::unique_ptr<cXml> cXml::loadXML(const std::string& name, const sNeeds& needs) {
    auto document = std::make_unique<cXml>(name);
    // The result can be ignored: after a failure the document is empty, and its nodes are none.
    document->read(needs, false);
    return document;
}

std::unique_ptr<cXml> cXml::loadAsset(const std::string& name) {
    auto document = std::make_unique<cXml>(name);
    document->readFile(engine::resources().fullPath(name), false);
    return document;
}

bool cXml::holds(const std::string& name, const sNeeds& needs) {
    cXml document(name);
    // Reading succeeds with any asset that parses, whether or not it meets the needs, so the check
    // is made again on whatever was loaded.
    return document.read(needs, true) && document.lackOf(needs).empty();
}

std::string cXml::getAbsolutFileName(const std::string& name) {
    const std::size_t slash = name.find('/');
    // "data/levels/1.xml" becomes "levels/1.xml"; a name without a slash stays as it is.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

cXmlNode cXml::requireNode(const char* name) const {
    const cXmlNode root = getNode(name);
    // An empty document has had its warning.
    if (!root && m_document.first_child()) engine::logWarning(m_source, ": has no <", name, ">");
    return root;
}

bool cXml::parse(std::string_view content) {
    if (m_document.load_buffer(content.data(), content.size())) return true;
    // A failed parse can leave part of a tree behind, which must not pass for a document.
    m_document.reset();
    return false;
}

std::string cXml::savedPath() const {
    return engine::files().writableFolder() + getAbsolutFileName(m_name);
}

bool cXml::save() const {
    if (engine::files().write(savedPath(), text())) {
        m_save_failed = false;
        return true;
    }
    if (!std::exchange(m_save_failed, true)) engine::logWarning(savedPath(), ": cannot be saved");
    return false;
}

std::string cXml::text() const {
    sTextWriter writer;
    m_document.save(writer, "\t", pugi::format_indent);
    return std::move(writer.text);
}

void cXml::warn(std::string_view problem) const {
    // Counting goes on past the limit: after 13 warnings, ten are logged and the final report
    // speaks of 3 more.
    if (++m_warnings <= kMostWarnings) engine::logWarning(m_source, ": ", problem);
}

void cXml::reportWithheldWarnings() const {
    if (m_warnings > kMostWarnings) {
        engine::logWarning(m_source, ": and ", m_warnings - kMostWarnings,
                           " more warnings like these");
    }
    // Starting again from zero keeps the destructor from repeating a report already made.
    m_warnings = 0;
}

// The one place where a copy is looked up. A copy that cannot be used is not followed: the asset
// takes its place.
bool cXml::read(const sNeeds& needs, bool is_quiet) {
    const std::string saved = savedPath();
    const engine::FileContent copy = engine::files().read(saved, kLargestFile);
    std::string problem;
    switch (copy.state) {
        // Having no copy is the normal case, so no problem is noted and nothing is logged.
        case engine::eFileState::Missing: break;
        case engine::eFileState::File:
            // Must be set before lackOf is called, which compares it with the saved path to know
            // that a copy is being checked.
            m_source = saved;
            if (!parse(copy.content)) {
                problem = "is damaged";
            } else if (const std::string lack = lackOf(needs); !lack.empty()) {
                problem = "lacks " + lack;
            } else {
                return true;
            }
            // From here on the asset is in use, so warnings must name it again.
            m_source = m_name;
            break;
        case engine::eFileState::TooLarge:
            problem = engine::concat("is too large to be read (", copy.size, " bytes)");
            break;
        case engine::eFileState::NotAFile: problem = "is not a file that the game may read"; break;
        case engine::eFileState::Unreadable: problem = "cannot be read"; break;
    }
    // The question about the first word comes last, so a quiet read never asks it.
    if (!problem.empty() && !is_quiet && engine::resources().isFirstWordAbout(saved)) {
        engine::logWarning(saved, ": ", problem, "; the shipped ", m_name, " is read instead");
    }
    m_document.reset();
    return readFile(engine::resources().fullPath(m_name), is_quiet);
}

bool cXml::readFile(const std::string& path, bool is_quiet) {
    const engine::FileContent file = engine::files().read(path, kLargestFile);
    if (file.state == engine::eFileState::File) {
        const pugi::xml_parse_result result =
            m_document.load_buffer(file.content.data(), file.content.size());
        if (result) return true;
        m_document.reset();
        if (!is_quiet) engine::logWarning(path, ": ", result.description());
        return false;
    }
    m_document.reset();
    if (!is_quiet) {
        engine::logWarning(path, ": ",
                           file.state == engine::eFileState::TooLarge ? "is too large to be read"
                                                                      : "cannot be read");
    }
    return false;
}

// The shipped file lacks nothing of itself.
std::string cXml::lackOf(const sNeeds& needs) const {
    const cXmlNode root = getNode(needs.root);
    if (!root) return engine::concat('/', needs.root);
    if (needs.lacks) return needs.lacks(root);
    // Without a check of its own, an asset needs only its root; the comparison below is for
    // copies.
    if (m_source != savedPath()) return {};
    cXml shipped(m_name);
    // If the shipped file cannot be read, its root is none and has nothing to compare, so the copy
    // is accepted.
    shipped.readFile(engine::resources().fullPath(m_name), true);
    const std::optional<sLack> lack = firstLack(shipped.getElement(needs.root), root.getXmlNode());
    if (!lack) return {};
    // The element belongs to the local shipped document, so its path must be built before that
    // goes. The place is found from the node alone, and this document is not consulted for it.
    const std::string place = cXmlNode(lack->element, this).place();
    return lack->attribute ? engine::concat("the ", lack->attribute, " of ", place) : place;
}
