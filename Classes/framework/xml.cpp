#include "framework/xml.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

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

// Copies into `to` what `from` holds of `shape`, and returns whether it held anything else. Only
// the shape's elements are entered, so an unknown branch is never walked, however deep it is.
// Comments and the declaration are not the player's, and leaving them out is no loss.
// A value far longer than any that the game writes is damaged, and the shape's own takes its place.
bool copyShape(pugi::xml_node from, pugi::xml_node shape, pugi::xml_node to) {
    constexpr std::size_t kLongestValue = 256;
    bool has_more = false;
    std::unordered_set<std::string_view> copied;
    for (const pugi::xml_attribute attribute : from.attributes()) {
        const pugi::xml_attribute shaped = shape.attribute(attribute.name());
        if (!shaped || !copied.insert(attribute.name()).second) {
            has_more = true;
            continue;
        }
        const bool is_damaged = std::string_view(attribute.value()).size() > kLongestValue;
        to.append_attribute(attribute.name()).set_value((is_damaged ? shaped : attribute).value());
        has_more |= is_damaged;
    }
    copied.clear();
    for (const pugi::xml_node child : from.children()) {
        if (child.type() == pugi::node_comment || child.type() == pugi::node_declaration) continue;
        const pugi::xml_node shaped =
            child.type() == pugi::node_element ? shape.child(child.name()) : pugi::xml_node();
        if (!shaped || !copied.insert(child.name()).second) {
            has_more = true;
            continue;
        }
        has_more |= copyShape(child, shaped, to.append_child(child.name()));
    }
    return has_more;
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
    if (m_document) {
        engine::logWarning(m_document->sourceName(), ": ", m_node.path(), ' ', problem);
    }
}

std::unique_ptr<cXml> cXml::loadXML(const std::string& name) {
    auto document = std::make_unique<cXml>(name);
    const std::string saved = document->savedPath();
    if (engine::files().exists(saved)) {
        document->m_source = saved;
        document->parse(saved);
    } else {
        document->parse(engine::resources().fullPath(name));
    }
    return document;
}

std::unique_ptr<cXml> cXml::loadOrRestore(const std::string& name,
                                          std::initializer_list<const char*> required) {
    auto document = std::make_unique<cXml>(name);
    if (const std::string saved = document->savedPath(); engine::files().exists(saved)) {
        const auto holds = [&](const char* path) {
            return !document->m_document.first_element_by_path(path).empty();
        };
        if (document->parse(saved) && std::ranges::all_of(required, holds)) {
            document->m_source = saved;
            return document;
        }
        document->setSavedCopyAside();
    }
    document->parse(engine::resources().fullPath(name));
    return document;
}

std::unique_ptr<cXml> cXml::loadAsset(const std::string& name) {
    auto document = std::make_unique<cXml>(name);
    document->parse(engine::resources().fullPath(name));
    return document;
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

bool cXml::save() const {
    sTextWriter writer;
    m_document.save(writer, "\t", pugi::format_indent);
    if (m_may_save && engine::files().write(savedPath(), writer.text)) return true;
    engine::logWarning(savedPath(), ": cannot be saved");
    return false;
}

std::string cXml::savedPath() const {
    return engine::files().writableFolder() + getAbsolutFileName(m_name);
}

bool cXml::parse(const std::string& path) {
    const std::optional<std::string> content = engine::files().read(path);
    const char* problem = "cannot be read";
    if (content) {
        const pugi::xml_parse_result result =
            m_document.load_buffer(content->data(), content->size());
        if (result) return true;
        problem = result.description();
    }
    m_document.reset();
    engine::logWarning(path, ": ", problem);
    return false;
}

void cXml::keepShapeOf(const cXml& shape) {
    pugi::xml_document kept;
    if (m_source != savedPath() || !copyShape(m_document, shape.m_document, kept)) return;
    const std::string saved = savedPath();
    const std::string aside = freeNameBeside(".as-read");
    const std::optional<std::string> content = engine::files().read(saved);
    // What cannot be kept must not be overwritten either.
    m_may_save = content && engine::files().write(aside, *content);
    engine::logWarning(saved,
                       ": holds what the game does not know, which it leaves out from now on",
                       m_may_save ? "; the file as it was is kept as " + aside : std::string());
    m_document.reset(kept);
    if (m_may_save) save();
}

void cXml::setSavedCopyAside() {
    const std::string saved = savedPath();
    const std::string aside = freeNameBeside(".damaged");
    // What cannot be moved must not be overwritten either: it may be all that is left.
    m_may_save = engine::files().rename(saved, aside);
    engine::logWarning(saved, ": is damaged; starting afresh, and keeping it as ",
                       m_may_save ? aside : saved);
}

std::string cXml::freeNameBeside(const char* suffix) const {
    const std::string saved = savedPath();
    std::string name = saved + suffix;
    for (int n = 2; engine::files().exists(name); ++n) name = engine::concat(saved, suffix, n);
    return name;
}
