#include "framework/progress_sieve.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kLongestName = 64;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void append(std::string& text, char c, std::size_t longest) {
    if (text.size() <= longest) text += c;
}

}  // namespace

cProgressSieve::cProgressSieve(pugi::xml_node shape, std::size_t longest_value)
    : m_longest(longest_value), m_kept_elements{{shape, "", {}}} {}

// Text and values too long to keep are passed over whole, so that the bytes of a large file are
// looked at one by one only where its markup is.
bool cProgressSieve::take(std::string_view piece) {
    while (!piece.empty()) {
        std::size_t skip = 0;
        if (m_state == eState::Text) {
            skip = std::min(piece.find('<'), piece.size());
        } else if (m_state == eState::Value && m_value.size() > m_longest) {
            skip = std::min(piece.find_first_of(std::string{m_quote, '<'}), piece.size());
        }
        piece.remove_prefix(skip);
        if (piece.empty()) break;
        if (!take(piece.front())) return false;
        piece.remove_prefix(1);
    }
    return true;
}

bool cProgressSieve::take(char c) {
    switch (m_state) {
        case eState::Text:
            if (c == '<') m_state = eState::Open;
            return true;
        case eState::Open:
            m_name.clear();
            m_tail.clear();
            if (c == '/') {
                m_state = eState::EndName;
            } else if (c == '!') {
                m_state = eState::Markup;
            } else if (c == '?') {
                m_state = eState::Instruction;
            } else if (isSpace(c) || c == '>' || c == '<') {
                return false;
            } else {
                m_name = c;
                m_state = eState::Name;
            }
            return true;
        case eState::Name:
            if (!isSpace(c) && c != '/' && c != '>') {
                append(m_name, c, kLongestName);
                return true;
            }
            startElement();
            return takeInTag(c);
        case eState::EndName:
            if (c != '>') {
                if (!isSpace(c)) append(m_name, c, kLongestName);
                return true;
            }
            m_state = eState::Text;
            return endElement(m_name);
        case eState::Markup:
        case eState::Comment:
        case eState::CData:
        case eState::Instruction:
        case eState::Declaration: return takeInMarkup(c);
        default: return takeInTag(c);
    }
}

bool cProgressSieve::takeInTag(char c) {
    switch (m_state) {
        case eState::Name:
        case eState::Attributes:
            m_state = eState::Attributes;
            if (isSpace(c)) return true;
            if (c == '/') return !std::exchange(m_is_empty, true);
            if (c == '>') {
                m_state = eState::Text;
                if (!m_is_empty) {
                    if (isKeeping()) m_kept += '>';
                    return true;
                }
                if (isKeeping()) {
                    m_kept += "/>";
                    m_kept_elements.pop_back();
                } else {
                    --m_skipped;
                }
                return true;
            }
            if (m_is_empty || c == '<' || c == '=' || c == '"' || c == '\'') return false;
            m_name = c;
            m_state = eState::AttributeName;
            return true;
        case eState::AttributeName:
            if (c == '=') {
                m_state = eState::BeforeValue;
            } else if (isSpace(c)) {
                m_state = eState::BeforeEquals;
            } else if (c == '<' || c == '>' || c == '/' || c == '"' || c == '\'') {
                return false;
            } else {
                append(m_name, c, kLongestName);
            }
            return true;
        case eState::BeforeEquals:
            if (c == '=') m_state = eState::BeforeValue;
            return c == '=' || isSpace(c);
        case eState::BeforeValue:
            if (isSpace(c)) return true;
            if (c != '"' && c != '\'') return false;
            m_quote = c;
            m_value.clear();
            m_state = eState::Value;
            return true;
        case eState::Value:
            if (c == m_quote) {
                endAttribute();
                m_state = eState::Attributes;
                return true;
            }
            append(m_value, c, m_longest);
            return c != '<';
        default: return false;
    }
}

// Comments, character data, instructions and the declaration hold nothing of the progress.
bool cProgressSieve::takeInMarkup(char c) {
    const auto ends = [&](std::string_view end) {
        append(m_tail, c, end.size());
        if (m_tail.size() > end.size()) m_tail.erase(0, 1);
        if (m_tail == end) m_state = eState::Text;
        return true;
    };
    switch (m_state) {
        case eState::Comment: return ends("-->");
        case eState::CData: return ends("]]>");
        case eState::Instruction: return ends("?>");
        case eState::Declaration:
            if (c == '[') ++m_brackets;
            if (c == ']') --m_brackets;
            if (c == '>' && m_brackets <= 0) m_state = eState::Text;
            return true;
        default: break;
    }
    m_name += c;
    if (m_name == "--") {
        m_state = eState::Comment;
    } else if (m_name == "[CDATA[") {
        m_state = eState::CData;
    } else if (!std::string_view("--").starts_with(m_name) &&
               !std::string_view("[CDATA[").starts_with(m_name)) {
        m_brackets = 0;
        m_state = eState::Declaration;
        return takeInMarkup(c);
    }
    return true;
}

void cProgressSieve::startElement() {
    m_is_empty = false;
    m_is_kept = false;
    m_attributes.clear();
    if (m_skipped > 0) {
        ++m_skipped;
        return;
    }
    sKept& parent = m_kept_elements.back();
    const pugi::xml_node shape = parent.shape.child(m_name.c_str());
    if (!shape || !parent.children.insert(m_name).second) {
        m_skipped = 1;
        return;
    }
    m_kept_elements.push_back({shape, m_name, {}});
    m_kept += '<';
    m_kept += m_name;
    m_is_kept = true;
}

bool cProgressSieve::endElement(const std::string& name) {
    if (m_skipped > 0) {
        --m_skipped;
        return true;
    }
    if (m_kept_elements.size() <= 1 || m_kept_elements.back().name != name) return false;
    m_kept += "</" + name + '>';
    m_kept_elements.pop_back();
    return true;
}

void cProgressSieve::endAttribute() {
    if (!isKeeping() || m_value.size() > m_longest) return;
    if (!m_kept_elements.back().shape.attribute(m_name.c_str())) return;
    if (!m_attributes.insert(m_name).second) return;
    m_kept += ' ' + m_name + '=' + m_quote + m_value + m_quote;
}

std::optional<std::string> cProgressSieve::result() const {
    if (m_state != eState::Text || m_skipped != 0 || m_kept_elements.size() != 1) {
        return std::nullopt;
    }
    return m_kept;
}
