#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

/// Reads a file far larger than the game writes a byte at a time, and keeps of it only what stands
/// at the places of a shape: its elements, the first of each name, and their attributes of the
/// shape, the first of each name and none longer than `longest_value`. Nothing else is held, so
/// what it takes is bounded by the shape, however large and however deep the file is.
class cProgressSieve {
public:
    cProgressSieve(pugi::xml_node shape, std::size_t longest_value);

    /// The next piece of the file. False once it cannot be XML.
    bool take(std::string_view piece);
    bool take(char c);
    /// What was kept, once every byte is taken; none for a file that did not end as XML ends.
    std::optional<std::string> result() const;

private:
    enum class eState {
        Text,
        Open,
        Name,
        Attributes,
        AttributeName,
        BeforeEquals,
        BeforeValue,
        Value,
        EndName,
        Markup,
        Comment,
        CData,
        Instruction,
        Declaration,
    };
    struct sKept {
        pugi::xml_node shape;
        std::string name;
        std::unordered_set<std::string> children;
    };

    bool takeInTag(char c);
    bool takeInMarkup(char c);
    void startElement();
    bool endElement(const std::string& name);
    void endAttribute();
    bool isKeeping() const { return m_skipped == 0 && m_is_kept; }

    std::size_t m_longest;
    std::vector<sKept> m_kept_elements;
    long long m_skipped = 0;  // how deep within an element that is not kept
    eState m_state = eState::Text;
    std::string m_name;
    std::string m_value;
    std::string m_tail;  // the last bytes of a comment, a section or an instruction
    char m_quote = '"';
    int m_brackets = 0;
    bool m_is_kept = false;
    bool m_is_empty = false;  // the start tag ends with "/>"
    std::unordered_set<std::string> m_attributes;
    std::string m_kept;
};
