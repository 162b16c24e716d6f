#pragma once

#include <expat.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

/// Parses a progress file a piece at a time, and keeps of it only what stands at the places of a
/// shape: its elements, the first of each name, and their attributes of the shape, each value cut
/// after `longest_value` + 1 characters, so that one too long is still seen to be. Nothing else is
/// held, so what it keeps is bounded by the shape, however large the file is. What the game never
/// writes, such as a document type declaration, makes the file unreadable.
class cProgressSieve {
public:
    /// Deeper than this within an element that is not kept, a file is taken for damaged: the parser
    /// holds every open element, some hundred bytes each. The game writes four.
    static constexpr std::size_t kDeepest = 100'000;

    cProgressSieve(pugi::xml_node shape, std::size_t longest_value, pugi::xml_node out);

    /// The next piece of the file; `is_last` with the last one. False once it cannot be XML.
    bool take(std::string_view piece, bool is_last);
    /// Whether anything was left out.
    bool heldMore() const { return m_held_more; }
    /// Why the file cannot be read, once `take` gave false.
    const std::string& fault() const { return m_fault; }
    /// How many parts of the file were parsed whole: a piece that adds none ends within one part,
    /// which the parser reads again from its start with the next piece.
    std::size_t parts() const { return m_parts; }

private:
    struct sKept {
        pugi::xml_node shape;
        pugi::xml_node out;
        std::unordered_set<std::string> children;
    };
    struct sParserFree {
        void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
    };

    static void XMLCALL onStart(void* sieve, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL onEnd(void* sieve, const XML_Char* name);
    static void XMLCALL onText(void* sieve, const XML_Char* text, int length);
    static void XMLCALL onSection(void* sieve);
    static void XMLCALL onOther(void* sieve, const XML_Char*);
    static void XMLCALL onInstruction(void* sieve, const XML_Char*, const XML_Char*);
    static void XMLCALL onDocumentType(void* sieve, const XML_Char*, const XML_Char*,
                                       const XML_Char*, int);
    void start(const char* name, const char** attributes);
    void refuse(std::string fault);

    std::unique_ptr<XML_ParserStruct, sParserFree> m_parser;
    std::size_t m_longest;
    std::vector<sKept> m_kept;
    std::size_t m_skipped = 0;  // how deep within an element that is not kept
    bool m_held_more = false;
    std::size_t m_parts = 0;
    std::string m_fault;
};
