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

std::unique_ptr<cXml> cXml::loadXML(const std::string& name) {
    auto document = std::make_unique<cXml>(name);
    std::string problem;
    const std::string path = document->pathToRead(problem);
    if (!problem.empty() && engine::resources().isFirstWordAbout(document->savedPath())) {
        engine::logWarning(document->savedPath(), ": ", problem, "; the shipped ", name,
                           " is read instead");
    }
    if (path == document->savedPath()) document->m_source = path;
    document->parse(path);
    return document;
}

std::unique_ptr<cXml> cXml::loadOrRestore(const std::string& name,
                                          std::initializer_list<const char*> required,
                                          const Sieve& sieve) {
    auto document = std::make_unique<cXml>(name);
    engine::Files& files = engine::files();
    const std::string saved = document->savedPath();
    if (const std::optional<std::uintmax_t> size = files.size(saved)) {
        const auto holds = [&](const char* path) {
            return !document->m_document.first_element_by_path(path).empty();
        };
        std::optional<std::string> content;
        if (*size > kLargestFile && sieve && (content = sieve(saved)) &&
            document->parseText(saved, *content, true) && std::ranges::all_of(required, holds)) {
            document->m_source = saved;
            document->m_sieved_size = *size;
            return document;
        }
        if (*size > kLargestFile) {
            document->setSavedCopyAside(engine::concat(
                "is too large to be read (", *size, " bytes, where the game writes some 30 kB)"));
        } else if ((content = files.read(saved)) && document->parseText(saved, *content) &&
                   std::ranges::all_of(required, holds)) {
            document->m_source = saved;
            document->m_as_read = std::move(*content);
            return document;
        } else {
            document->setSavedCopyAside("is damaged");
        }
    } else if (files.isBlocked(saved)) {
        document->setSavedCopyAside("is not a file that the game may read");
    }
    document->m_document.reset();
    document->parse(engine::resources().fullPath(name));
    return document;
}

std::unique_ptr<cXml> cXml::loadAsset(const std::string& name) {
    auto document = std::make_unique<cXml>(name);
    document->parse(engine::resources().fullPath(name));
    return document;
}

bool cXml::holdsRoot(const std::string& name, const char* root) {
    cXml document(name);
    std::string problem;
    return document.parse(document.pathToRead(problem), true) && document.getElement(root);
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

bool cXml::save() const { return write(text()); }

std::string cXml::text() const {
    sTextWriter writer;
    m_document.save(writer, "\t", pugi::format_indent);
    return std::move(writer.text);
}

void cXml::replaceSavedCopy(pugi::xml_document& kept, bool held_more) {
    if (held_more || m_sieved_size > 0) m_may_save = keepAsReadOnce();
    m_document.reset(kept);
    if (std::string now = text(); m_may_save && now != m_as_read) write(now);
    m_as_read = std::string();
}

bool cXml::write(const std::string& content) const {
    if (m_may_save && engine::files().write(savedPath(), content)) return true;
    engine::logWarning(savedPath(), ": cannot be saved");
    return false;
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

std::string cXml::savedPath() const {
    return engine::files().writableFolder() + getAbsolutFileName(m_name);
}

bool cXml::parse(const std::string& path, bool is_quiet) {
    const engine::Files& files = engine::files();
    const std::optional<std::uintmax_t> size = files.size(path);
    const std::optional<std::string> content =
        size && *size <= kLargestFile ? files.read(path) : std::nullopt;
    if (content) return parseText(path, *content, is_quiet);
    m_document.reset();
    if (!is_quiet) {
        engine::logWarning(path, ": ", size ? "is too large to be read" : "cannot be read");
    }
    return false;
}

bool cXml::parseText(const std::string& path, const std::string& content, bool is_quiet) {
    const pugi::xml_parse_result result = m_document.load_buffer(content.data(), content.size());
    if (result) return true;
    m_document.reset();
    if (!is_quiet) engine::logWarning(path, ": ", result.description());
    return false;
}

// A copy that cannot be used is not followed: the asset takes its place.
std::string cXml::pathToRead(std::string& problem) const {
    const engine::Files& files = engine::files();
    const std::string saved = savedPath();
    if (const std::optional<std::uintmax_t> size = files.size(saved)) {
        if (*size <= kLargestFile) return saved;
        problem = "is too large to be read";
    } else if (files.isBlocked(saved)) {
        problem = "is not a file that the game may read";
    }
    return engine::resources().fullPath(m_name);
}

void cXml::setSavedCopyAside(const std::string& why) {
    const std::string saved = savedPath();
    const std::string aside = freeNameBeside(".damaged");
    // What cannot be moved must not be overwritten either: it may be all that is left.
    m_may_save = engine::files().rename(saved, aside);
    engine::logWarning(saved, ": ", why, "; starting afresh, and keeping it as ",
                       m_may_save ? aside : saved);
}

// A start that was closed before its first save, or could not save, finds the copy that it kept.
// A file too large to be read whole is given a second name rather than copied; where the disk has
// no second names, it is moved, and the save that follows at once puts the progress back.
bool cXml::keepAsReadOnce() {
    engine::Files& files = engine::files();
    const std::string saved = savedPath();
    std::string aside = saved + ".as-read";
    for (int n = 2; files.exists(aside) || files.isBlocked(aside); ++n) {
        if (isKeptAs(aside)) return true;
        aside = engine::concat(saved, ".as-read", n);
    }
    const bool is_kept = m_sieved_size == 0
                             ? files.write(aside, m_as_read)
                             : files.link(saved, aside) || files.rename(saved, aside);
    const std::string what =
        m_sieved_size == 0
            ? std::string(": holds what the game does not know, which it leaves out from now on")
            : engine::concat(": is far larger than the game writes (", m_sieved_size,
                             " bytes); only what the game knows is read from it");
    engine::logWarning(saved, what,
                       is_kept ? "; the file as it was is kept as " + aside : std::string());
    return is_kept;
}

bool cXml::isKeptAs(const std::string& aside) const {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const engine::Files& files = engine::files();
    if (m_sieved_size == 0)
        return files.size(aside) == m_as_read.size() && files.read(aside) == m_as_read;
    if (files.size(aside) != m_sieved_size) return false;
    for (std::uintmax_t offset = 0; offset < m_sieved_size; offset += kPiece) {
        const auto piece = files.readPart(aside, offset, kPiece);
        if (!piece || piece != files.readPart(savedPath(), offset, kPiece)) return false;
    }
    return true;
}

std::string cXml::freeNameBeside(const char* suffix) const {
    const engine::Files& files = engine::files();
    const std::string saved = savedPath();
    std::string name = saved + suffix;
    for (int n = 2; files.exists(name) || files.isBlocked(name); ++n) {
        name = engine::concat(saved, suffix, n);
    }
    return name;
}
