/*
 * Feeds a progress file to expat piece by piece and copies into a pugixml tree only what also has
 * a place in a given shape. `take` drives the parser, and its callbacks get the sieve back through
 * the user data. `m_kept` holds the path of open elements that are kept, while `m_skipped` counts
 * the depth within one that is left out. The first fault, found by a callback or by expat, ends
 * the parse for good, and later calls of `take` give false at once.
 */
#include "framework/progress_sieve.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <string_view>

#include "engine/log.h"

namespace {

/// A single-byte encoding that a declaration may name, beside those that the parser reads itself:
/// the characters from 0x80 on, where it differs from Latin-1. -1 is a byte that names none.
struct sSingleByteEncoding {
    std::array<std::string_view, 3> names;
    std::array<int, 0x80> upper;
};

constexpr std::array<int, 0x80> latin1Upper() {
    std::array<int, 0x80> upper{};
    // Index i stands for byte 0x80 + i, and Latin-1 gives a byte the character of the same number:
    // 0xe9 stays 0xe9, at index 0x69.
    for (int i = 0; i < 0x80; ++i) upper[i] = 0x80 + i;
    return upper;
}

constexpr sSingleByteEncoding windows1252() {
    sSingleByteEncoding encoding{{"windows-1252", "cp1252", "x-cp1252"}, latin1Upper()};
    constexpr std::array<int, 0x20> kFrom80{
        0x20ac, -1,     0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, -1,     0x017d, -1,     -1,     0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, -1,     0x017e, 0x0178};
    // Only 0x80 to 0x9f differ from Latin-1: byte 0x80 becomes 0x20ac, and 0x81 names no
    // character.
    for (std::size_t i = 0; i < kFrom80.size(); ++i) encoding.upper[i] = kFrom80[i];
    return encoding;
}

constexpr sSingleByteEncoding latin9() {
    sSingleByteEncoding encoding{{"iso-8859-15", "latin-9", "latin9"}, latin1Upper()};
    constexpr std::array<std::pair<int, int>, 8> kChanged{{{0xa4, 0x20ac},
                                                           {0xa6, 0x0160},
                                                           {0xa8, 0x0161},
                                                           {0xb4, 0x017d},
                                                           {0xb8, 0x017e},
                                                           {0xbc, 0x0152},
                                                           {0xbd, 0x0153},
                                                           {0xbe, 0x0178}}};
    for (const auto& [byte, character] : kChanged) encoding.upper[byte - 0x80] = character;
    return encoding;
}

constexpr std::array kSingleByteEncodings{windows1252(), latin9()};

// Only `name` is lowered, so `wanted` must be in lower case already: "CP1252" matches "cp1252".
// The cast keeps a negative char from `tolower`, which is undefined for it.
bool isNamed(std::string_view name, std::string_view wanted) {
    return name.size() == wanted.size() && std::ranges::equal(name, wanted, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Called by the parser for an encoding that it does not read itself. Any other stays unreadable.
int XMLCALL readSingleByteEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    for (const sSingleByteEncoding& encoding : kSingleByteEncodings) {
        if (std::ranges::none_of(encoding.names, [&](auto each) { return isNamed(name, each); })) {
            continue;
        }
        for (int byte = 0; byte < 0x80; ++byte) info->map[byte] = byte;
        // A byte left at -1 makes expat fail the parse when the file uses it.
        for (int byte = 0x80; byte < 0x100; ++byte) info->map[byte] = encoding.upper[byte - 0x80];
        info->data = nullptr;
        // Every byte is a whole character here, so expat needs no converter, and there is no data
        // to release.
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }
    return XML_STATUS_ERROR;
}

}  // namespace

cProgressSieve::cProgressSieve(pugi::xml_node shape, std::size_t longest_value, pugi::xml_node out)
    : m_parser(XML_ParserCreate(nullptr)), m_longest(longest_value), m_kept{{shape, out, {}}} {
    // The callbacks are static and cast this pointer back, so the sieve must stay at its address
    // while it parses.
    XML_SetUserData(m_parser.get(), this);
    XML_SetElementHandler(m_parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(m_parser.get(), onText);
    XML_SetStartCdataSectionHandler(m_parser.get(), onSection);
    XML_SetStartDoctypeDeclHandler(m_parser.get(), onDocumentType);
    XML_SetCommentHandler(m_parser.get(), onOther);
    XML_SetProcessingInstructionHandler(m_parser.get(), onInstruction);
    XML_SetUnknownEncodingHandler(m_parser.get(), readSingleByteEncoding, nullptr);
}

bool cProgressSieve::take(std::string_view piece, bool is_last) {
    while (m_fault.empty()) {
        // Expat takes an int length, so a piece of 3,000,000,000 bytes goes in as 2,147,483,647
        // and then 852,516,353. Only the call that reaches the end of the last piece may tell
        // expat that the file is over.
        const int length = static_cast<int>(std::min<std::size_t>(piece.size(), INT_MAX));
        const bool is_end = is_last && static_cast<std::size_t>(length) == piece.size();
        if (XML_Parse(m_parser.get(), piece.data(), length, is_end) != XML_STATUS_OK) {
            // When a callback refused the file, expat reports no more than an aborted parse, so
            // the reason already set is kept.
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
    // Within an element that is left out only the depth matters: for an unknown `<a><b/></a>` it
    // goes 1, 2, 1, 0, and at 0 keeping resumes.
    if (m_skipped > 0) {
        if (++m_skipped > kDeepest) refuse("it is nested too deep");
        return;
    }
    sKept& parent = m_kept.back();
    const pugi::xml_node shape = parent.shape.child(name);
    // The shape is asked first, so unknown names never enter the set and it cannot outgrow the
    // shape. A second element of the same name is left out with all its content.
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
        // With a limit of 256, a value of 300 bytes is stored as 257, which still shows that it
        // was too long.
        out.append_attribute(attribute[0])
            .set_value(std::string(value.substr(0, m_longest + 1)).c_str());
    }
    // This may move the entries and leave `parent` dangling, so it comes last.
    m_kept.push_back({shape, out, {}});
}

void cProgressSieve::onEnd(void* sieve, const XML_Char* /*name*/) {
    auto& self = *static_cast<cProgressSieve*>(sieve);
    ++self.m_parts;
    if (self.m_skipped > 0) {
        // The element left out was counted as 1 itself, so its own end tag brings this back to 0.
        --self.m_skipped;
    } else if (self.m_kept.size() > 1) {
        // The first entry stands for the document and is never popped, so `start` always finds a
        // parent.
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
    // An empty or blank section would pass the test in `onText`, so its start alone counts as
    // something more.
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
    // This comes before the declaration's content is parsed, so no entity of the file's own can
    // swell a value.
    static_cast<cProgressSieve*>(sieve)->refuse(
        "it declares a document type, which the game never writes");
}

void cProgressSieve::refuse(std::string fault) {
    // The first reason stands, since expat may still make a few callbacks after it is stopped.
    if (!m_fault.empty()) return;
    m_fault = std::move(fault);
    XML_StopParser(m_parser.get(), XML_FALSE);
}
