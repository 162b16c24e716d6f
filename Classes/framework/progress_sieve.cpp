#include "framework/progress_sieve.h"

#include <algorithm>
#include <climits>

#include "engine/log.h"

cProgressSieve::cProgressSieve(pugi::xml_node shape, std::size_t longest_value, pugi::xml_node out)
    : m_parser(XML_ParserCreate(nullptr)), m_longest(longest_value), m_kept{{shape, out, {}}} {
    XML_SetUserData(m_parser.get(), this);
    XML_SetElementHandler(m_parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(m_parser.get(), onText);
    XML_SetStartCdataSectionHandler(m_parser.get(), onSection);
    XML_SetStartDoctypeDeclHandler(m_parser.get(), onDocumentType);
    XML_SetCommentHandler(m_parser.get(), onOther);
    XML_SetProcessingInstructionHandler(m_parser.get(), onInstruction);
}

bool cProgressSieve::take(std::string_view piece, bool is_last) {
    while (m_fault.empty()) {
        const int length = static_cast<int>(std::min<std::size_t>(piece.size(), INT_MAX));
        const bool is_end = is_last && static_cast<std::size_t>(length) == piece.size();
        if (XML_Parse(m_parser.get(), piece.data(), length, is_end) != XML_STATUS_OK) {
            if (m_fault.empty()) {
                refuse(engine::concat(XML_ErrorString(XML_GetErrorCode(m_parser.get())),
                                      " at line ", XML_GetCurrentLineNumber(m_parser.get())));
            }
            break;
        }
        piece.remove_prefix(static_cast<std::size_t>(length));
        if (piece.empty()) return true;
    }
    return false;
}

void cProgressSieve::onStart(void* sieve, const XML_Char* name, const XML_Char** attributes) {
    static_cast<cProgressSieve*>(sieve)->start(name, attributes);
}

void cProgressSieve::start(const char* name, const char** attributes) {
    ++m_parts;
    if (m_skipped > 0) {
        if (++m_skipped > kDeepest) refuse("it is nested too deep");
        return;
    }
    sKept& parent = m_kept.back();
    const pugi::xml_node shape = parent.shape.child(name);
    if (!shape || !parent.children.insert(name).second) {
        m_held_more = true;
        m_skipped = 1;
        return;
    }
    pugi::xml_node out = parent.out.append_child(name);
    for (const char** attribute = attributes; *attribute; attribute += 2) {
        if (!shape.attribute(attribute[0])) {
            m_held_more = true;
            continue;
        }
        const std::string_view value = attribute[1];
        out.append_attribute(attribute[0])
            .set_value(std::string(value.substr(0, m_longest + 1)).c_str());
    }
    m_kept.push_back({shape, out, {}});
}

void cProgressSieve::onEnd(void* sieve, const XML_Char* /*name*/) {
    auto& self = *static_cast<cProgressSieve*>(sieve);
    ++self.m_parts;
    if (self.m_skipped > 0) {
        --self.m_skipped;
    } else if (self.m_kept.size() > 1) {
        self.m_kept.pop_back();
    }
}

// Text is nothing that the game writes, but the line breaks and indents between its elements.
void cProgressSieve::onText(void* sieve, const XML_Char* text, int length) {
    auto& self = *static_cast<cProgressSieve*>(sieve);
    ++self.m_parts;
    const std::string_view piece(text, static_cast<std::size_t>(length));
    if (self.m_skipped == 0 && piece.find_first_not_of(" \t\r\n") != piece.npos) {
        self.m_held_more = true;
    }
}

void cProgressSieve::onSection(void* sieve) {
    auto& self = *static_cast<cProgressSieve*>(sieve);
    if (self.m_skipped == 0) self.m_held_more = true;
}

void cProgressSieve::onOther(void* sieve, const XML_Char*) {
    ++static_cast<cProgressSieve*>(sieve)->m_parts;
}

void cProgressSieve::onInstruction(void* sieve, const XML_Char*, const XML_Char*) {
    ++static_cast<cProgressSieve*>(sieve)->m_parts;
}

void cProgressSieve::onDocumentType(void* sieve, const XML_Char*, const XML_Char*, const XML_Char*,
                                    int) {
    static_cast<cProgressSieve*>(sieve)->refuse(
        "it declares a document type, which the game never writes");
}

void cProgressSieve::refuse(std::string fault) {
    if (!m_fault.empty()) return;
    m_fault = std::move(fault);
    XML_StopParser(m_parser.get(), XML_FALSE);
}
