#include "framework/xml.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/log.h"

namespace {

struct sTextWriter : pugi::xml_writer {
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

std::uint8_t colourComponent(float value) {
    return static_cast<std::uint8_t>(std::fmod(std::max(value, 0.0F), 256.0F));
}

}  // namespace

cXmlNode cXmlNode::requireElem(const char* name) const {
    const cXmlNode child = getElem(name);
    if (*this && !child) warn(engine::concat("has no <", name, ">"));
    return child;
}

std::vector<cXmlNode> cXmlNode::children() const {
    std::vector<cXmlNode> elements;
    for (const pugi::xml_node child : m_node.children()) {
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
    if (!readNumbers(name, {&red, &green, &blue})) return false;
    out = {colourComponent(red), colourComponent(green), colourComponent(blue)};
    return true;
}

// Every single space ends a number, so two in a row hold an empty one, which reads as 0.
bool cXmlNode::readNumbers(const char* name, std::initializer_list<float*> out) const {
    const pugi::xml_attribute attribute = m_node.attribute(name);
    if (!attribute) return false;
    std::string_view rest = attribute.value();
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::string token(rest.substr(0, rest.find(' ')));
        const double number = std::atof(token.c_str());
        if (rest.empty() || !(std::abs(number) <= FLT_MAX)) {
            warn(engine::concat("needs ", out.size(), " numbers in ", name));
            return false;
        }
        numbers[i] = static_cast<float>(number);
        rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    }
    std::size_t next = 0;
    for (float* const component : out) *component = numbers[next++];
    return true;
}

void cXmlNode::warn(std::string_view problem) const {
    if (m_document) m_document->warn(engine::concat(m_node.path(), ' ', problem));
}

std::unique_ptr<cXml> cXml::loadXML(const std::string& name, const sNeeds& needs) {
    auto document = std::make_unique<cXml>(name);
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
    return document.read(needs, true) && document.hasAll(needs);
}

std::string cXml::getAbsolutFileName(const std::string& name) {
    const std::size_t slash = name.find('/');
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
    if (++m_warnings <= kMostWarnings) engine::logWarning(m_source, ": ", problem);
}

void cXml::reportWithheldWarnings() const {
    if (m_warnings > kMostWarnings) {
        engine::logWarning(m_source, ": and ", m_warnings - kMostWarnings,
                           " more warnings like these");
    }
    m_warnings = 0;
}

// The one place where a copy is looked up. A copy that cannot be used is not followed: the asset
// takes its place.
bool cXml::read(const sNeeds& needs, bool is_quiet) {
    const std::string saved = savedPath();
    const engine::FileContent copy = engine::files().read(saved, kLargestFile);
    std::string problem;
    switch (copy.state) {
        case engine::eFileState::Missing: break;
        case engine::eFileState::File:
            m_source = saved;
            if (!parse(copy.content)) {
                problem = "is damaged";
            } else if (!hasAll(needs)) {
                problem = engine::concat("lacks the <", needs.root, "> that the game needs of it");
            } else {
                return true;
            }
            m_source = m_name;
            break;
        case engine::eFileState::TooLarge:
            problem = engine::concat("is too large to be read (", copy.size, " bytes)");
            break;
        case engine::eFileState::NotAFile: problem = "is not a file that the game may read"; break;
        case engine::eFileState::Unreadable: problem = "cannot be read"; break;
    }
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

bool cXml::hasAll(const sNeeds& needs) const {
    const pugi::xml_node root = m_document.child(needs.root);
    if (!root) return false;
    const auto has = [&](const char* path) { return !root.first_element_by_path(path).empty(); };
    if (!std::ranges::all_of(needs.elements, has)) return false;
    if (!needs.every_shipped_element || m_source != savedPath()) return true;
    const std::unique_ptr<cXml> shipped = loadAsset(m_name);
    for (const pugi::xml_node element : shipped->getElement(needs.root).children()) {
        if (element.type() == pugi::node_element && !root.child(element.name())) return false;
    }
    return true;
}
