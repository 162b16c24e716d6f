// A libFuzzer target for one of the functions of support/bad_files.h, named by MORVANE_FUZZED.
//
// Most changes are made to the markup as text, so that whatever else the file holds stays as it
// was: a declaration, a document type, comments, text, a second attribute of a name, a value of
// any length. The rest are libFuzzer's changes of bytes.

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/bad_files.h"

// Changes XML-like input for libFuzzer and feeds it to the function under test. The custom mutator
// hands one input in eight to libFuzzer's own byte changes; the others it wraps in a cMarkup,
// which finds the start tags and attributes by a loose scan and edits the text at the places
// found. Those places are offsets that an edit makes stale, so a new cMarkup is built from the
// text after each change. All choices come from one generator, seeded by libFuzzer, so the same
// input and seed give the same edits. A result that is unchanged or too long is thrown away and
// tried again.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

using Random = std::mt19937;

// The 0 for an empty range avoids a division by zero, but it is no valid index then: callers have
// to rule out empty ranges themselves.
std::size_t below(Random& random, std::size_t count) { return count == 0 ? 0 : random() % count; }

// Returns a copy of the element. The range must not be empty.
template <class Range>
auto anyOf(const Range& range, Random& random) {
    return range[below(random, std::size(range))];
}

// The colon counts, so that xml:lang is one name. The cast is needed because isalnum is undefined
// for negative values, which bytes above 127 can be as plain char.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ':';
}

// Offsets into the whole text, not into the tag. They hold until the text is edited in front of
// them.
struct sAttribute {
    std::size_t begin;        // at its name
    std::size_t value_begin;  // after the quote
    std::size_t value_end;    // at the closing quote
};

/// A start tag, "<name a='1'>" or "<name/>".
struct sTag {
    std::size_t begin;  // at '<'
    // Just after the last character of the name, where addAttribute puts its text.
    std::size_t name_end;
    std::size_t end;  // after '>'
    bool is_empty;
    // In the order of the text, which setValues relies on when it works backwards.
    std::vector<sAttribute> attributes;
};

// Looks for each '=' and works outwards from it: back over the name, forward to the quote. In <a
// x='1'>, searched from 2 to 8, the '=' is at 4, the name at 3 and the quote at 5, which gives the
// attribute {3, 6, 7}.
std::vector<sAttribute> attributesIn(std::string_view text, std::size_t begin, std::size_t end) {
    std::vector<sAttribute> found;
    for (std::size_t at = begin; at < end;) {
        const std::size_t equals = text.find('=', at);
        if (equals == text.npos || equals >= end) break;
        std::size_t name = equals;
        while (name > begin && isNameChar(text[name - 1])) --name;
        std::size_t quote = equals + 1;
        while (quote < end && (text[quote] == ' ' || text[quote] == '\t')) ++quote;
        if (quote >= end || (text[quote] != '"' && text[quote] != '\'')) {
            // No quote follows, so this is no attribute that can be edited; the search goes on
            // behind the '='.
            at = equals + 1;
            continue;
        }
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t close = text.find(text[quote], quote + 1);
        if (close == text.npos || close >= end) break;
        // Without a name directly before the '=' nothing is recorded, but the value is still
        // passed over, so that an '=' inside it is not taken for another attribute.
        if (name < equals) found.push_back({name, quote + 1, close});
        at = close + 1;
    }
    return found;
}

// A scan, not a parser: nothing has to be well formed. End tags, comments, instructions and
// document types do not match, as no letter or underscore follows their '<', but a start tag
// written inside a comment is found like any other.
std::vector<sTag> tagsIn(std::string_view text) {
    std::vector<sTag> tags;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        if (at + 1 >= text.size() ||
            !(std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '_')) {
            continue;
        }
        std::size_t name_end = at + 1;
        while (name_end < text.size() && isNameChar(text[name_end])) ++name_end;
        // The first '>' ends the tag, even one inside a quoted value; attributesIn then leaves
        // that value out.
        const std::size_t close = text.find('>', name_end);
        if (close == text.npos) break;
        tags.push_back(
            {at, name_end, close + 1, text[close - 1] == '/', attributesIn(text, name_end, close)});
    }
    return tags;
}

/// Where the element that starts with the tag ends: after its end tag, or after the tag itself
/// when it is empty or its end is not found.
std::size_t elementEnd(std::string_view text, const sTag& tag) {
    if (tag.is_empty) return tag.end;
    const std::string name(text.substr(tag.begin + 1, tag.name_end - tag.begin - 1));
    // Counts only elements of the same name. In <a><a/><a></a></a> the empty one changes nothing,
    // the next raises the depth to 2, and the two end tags bring it to 1 and then 0, where the
    // element ends.
    int depth = 1;
    for (std::size_t at = text.find('<', tag.end); at != text.npos; at = text.find('<', at + 1)) {
        const bool is_end = text.substr(at, 2) == "</";
        const std::size_t name_at = at + (is_end ? 2 : 1);
        // The character behind the name must end it, or <main2> would pass for <main>.
        if (text.substr(name_at, name.size()) != name || name_at + name.size() >= text.size() ||
            isNameChar(text[name_at + name.size()])) {
            continue;
        }
        const std::size_t close = text.find('>', name_at);
        if (close == text.npos) break;
        if (!is_end && text[close - 1] != '/') ++depth;
        if (is_end && --depth == 0) return close + 1;
    }
    return tag.end;
}

// Kept as text, so that the spelling reaches the reader unchanged: leading zeros, signs, spaces,
// hexadecimal, exponents. Among them are the neighbours of the limits of signed 32-bit and 64-bit
// integers.
constexpr std::array kNumbers{
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "7",
    "9",
    "10",
    "30",
    "39",
    "40",
    "41",
    "65",
    "79",
    "80",
    "81",
    "119",
    "120",
    "121",
    "-1",
    "-2",
    "255",
    "256",
    "999999",
    "1000000",
    "1000001",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "1099511627776",
    "1099511627777",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775809",
    "99999999999999999999",
    "007",
    "-0",
    "+1",
    " 1",
    "1 ",
    "0x10",
    "1e3",
    "1.0",
    "1.5",
    "",
};
// Put into the text without escaping, so a bare '<' or '&' breaks the markup while the character
// references leave it whole.
constexpr std::array kOthers{
    "true",  "false",      "TRUE",    "yes",   "no",     "on",   "nan",   "inf",    "nan inf",
    "1e30",  "-1e30 1e30", "9 0",     "8 6",   "0 7",    "-1 0", "0 -1",  "3.5 2",  "4",
    "1 2 3", "0 0",        "125 125", "&#49;", "&#x32;", "&lt;", "&amp;", "&quot;", "&#0;",
    "&bad;", "<",          "&",       "\t1",   "1\n",    " ",    "ru",    "1.0.0",
};
// Some are other spellings of one path, with a doubled slash, a "." or a ".." in them; others name
// a folder, start at the root or end in a tab.
constexpr std::array kPaths{
    "levels/world_1/w_1_1.xml",
    "levels/world_1/w_1_7.xml",
    "levels/world_2/w_2_3.xml",
    "levels/world_3/w_3_40.xml",
    "levels/world_1",
    "levels/",
    "levels/../xml/datag4.xml",
    "levels/world_1/../world_1/w_1_2.xml",
    "levels//world_1/w_1_1.xml",
    "levels/world_1/./w_1_1.xml",
    "levels/world_1/missing.xml",
    "xml/datag4.xml",
    "/levels/world_1/w_1_1.xml",
    "levels/world_1/w_1_1.xml\t",
    "levels/world_1.xml",
};

std::string longText(Random& random) {
    constexpr std::array kLengths{255, 256, 257, 258, 300};
    // One in three is 200 to 300 long, one in six 1000 to 4999, and half have one of the listed
    // lengths.
    const std::size_t length = random() % 3 == 0   ? 200 + below(random, 101)
                               : random() % 4 == 0 ? 1000 + below(random, 4000)
                                                   : anyOf(kLengths, random);
    std::string text;
    switch (random() % 4) {
        case 0: text = "levels/world_1/"; break;
        case 1: text = "-"; break;
        default: break;
    }
    // One character fills the whole length, so a text is all digits, all spaces, all slashes and
    // so on.
    const char fill = anyOf(std::string_view("a07 x9/"), random);
    text.resize(std::max(text.size(), length), fill);
    // A different last character shows whether the end was kept, and spoils a long number only at
    // its very end, as in "-777...7z".
    if (random() % 2 == 0) text.back() = 'z';
    return text;
}

std::string anyNumber(Random& random) {
    // Upper ends, themselves left out: 41 gives 0 to 40. The end is drawn first, so small numbers
    // come up far more often than from one wide range.
    constexpr std::array<std::uint32_t, 5> kEnds{4, 41, 121, 1001, 2'147'483'647U};
    const std::uint32_t end = anyOf(kEnds, random);
    // One in eight gets a minus sign, which can also give "-0".
    return (random() % 8 == 0 ? "-" : "") + std::to_string(random() % end);
}

// Holds a text and the tags found in it. The offsets fit the text only until the first edit, so an
// object is good for one change; the mutator then builds another from text().
class cMarkup {
public:
    explicit cMarkup(std::string text) : m_text(std::move(text)), m_tags(tagsIn(m_text)) {}

    /// One change of the markup; false when the text offers nothing for it.
    bool change(Random& random) {
        // The number of cases is the weight: 4 in 18 set one value, 2 set many, 2 insert a
        // fragment, and the other kinds have one each. The default stands for 15 alone.
        switch (random() % 18) {
            case 0:
            case 1:
            case 2:
            case 3: return setValue(random);
            case 16:
            case 17: return setValues(random);
            case 4: return addAttribute(random);
            case 5: return removeAttribute(random);
            case 6:
            case 7: return insertAtTag(random, fragment(random));
            case 8: return copyElement(random);
            case 9: return removeElement(random);
            case 10: return setDeclaration(random);
            case 11: return insertBeforeRoot(documentType(random));
            case 12: return insertAtTag(random, nested(random));
            case 13: return renameElement(random);
            case 14: return insertAtTag(random, commentOrInstruction(random));
            default: return copyValue(random);
        }
    }

    const std::string& text() const { return m_text; }

private:
    // The first elements, the sections of the progress or the lists of a level, are chosen as
    // often as all the rest.
    const sTag* anyTag(Random& random) const {
        if (m_tags.empty()) return nullptr;
        const std::size_t first = std::min<std::size_t>(m_tags.size(), 8);
        // With 100 tags, each of the first 8 has a chance of 1/16 + 1/200, each other one 1/200.
        // The pointer leads into m_tags and lasts as long as this object is not assigned to.
        return &m_tags[random() % 2 == 0 ? below(random, first) : below(random, m_tags.size())];
    }

    const sAttribute* anyAttribute(Random& random) const {
        const sTag* tag = anyTag(random);
        // Many tags may have no attributes, so up to four more are drawn. Null can therefore come
        // back even when the text does have attributes.
        for (int tries = 0; tries < 4 && tag && tag->attributes.empty(); ++tries) {
            tag = anyTag(random);
        }
        return tag && !tag->attributes.empty()
                   ? &tag->attributes[below(random, tag->attributes.size())]
                   : nullptr;
    }

    // A view into m_text, so whoever needs the name beyond an edit has to copy it.
    std::string_view nameOf(const sAttribute& attribute) const {
        const std::size_t equals = m_text.find('=', attribute.begin);
        return std::string_view(m_text).substr(attribute.begin, equals - attribute.begin);
    }

    std::string_view nameOf(const sTag& tag) const {
        return std::string_view(m_text).substr(tag.begin + 1, tag.name_end - tag.begin - 1);
    }

    std::string anyName(Random& random) const {
        constexpr std::array kUnknown{"Notes", "gold", "Gold2", "xmlns", "xml:lang", "a", "Item"};
        // One in four is a name from the list, which is also the way out when no attribute was
        // found.
        const sAttribute* const attribute = random() % 4 == 0 ? nullptr : anyAttribute(random);
        return attribute ? std::string(nameOf(*attribute)) : anyOf(kUnknown, random);
    }

    std::string anyElementName(Random& random) const {
        constexpr std::array kUnknown{"Notes", "main", "world_4", "level_41", "level_0", "Item"};
        const sTag* const tag = random() % 4 == 0 ? nullptr : anyTag(random);
        return tag ? std::string(nameOf(*tag)) : anyOf(kUnknown, random);
    }

    std::string value(Random& random) const {
        // About six in ten are numbers: 35 % from kNumbers and 25 % from anyNumber. The rest are
        // split evenly among other words, paths, long texts and values copied from elsewhere in
        // the text.
        switch (random() % 10) {
            case 0:
            case 1: return anyOf(kNumbers, random);
            case 2: return anyNumber(random);
            case 3: return anyOf(kOthers, random);
            case 4: return anyOf(kPaths, random);
            case 5: return longText(random);
            case 6: {
                const sAttribute* const other = anyAttribute(random);
                if (other) {
                    return m_text.substr(other->value_begin, other->value_end - other->value_begin);
                }
                return "0";
            }
            default: return random() % 2 == 0 ? anyOf(kNumbers, random) : anyNumber(random);
        }
    }

    // Replaces from begin up to, but not including, end. It does not touch m_tags, whose later
    // offsets no longer fit afterwards.
    void replace(std::size_t begin, std::size_t end, const std::string& with) {
        m_text.replace(begin, end - begin, with);
    }

    bool setValue(Random& random) {
        const sAttribute* const attribute = anyAttribute(random);
        if (!attribute) return false;
        replace(attribute->value_begin, attribute->value_end, value(random));
        return true;
    }

    // Many values of one element at once, such as most of the player's.
    bool setValues(Random& random) {
        const sTag* const tag = anyTag(random);
        if (!tag || tag->attributes.empty()) return false;
        // All new values are drawn before the first is written, because value() may copy another
        // attribute by its offsets, and those must still fit the text. No value means that the
        // attribute stays as it is.
        std::vector<std::optional<std::string>> values;
        for (std::size_t n = 0; n < tag->attributes.size(); ++n) {
            values.push_back(random() % 2 == 0 ? std::optional(value(random)) : std::nullopt);
        }
        // From the last, so that the places of the others stay as they were.
        for (std::size_t n = values.size(); n-- > 0;) {
            const sAttribute& attribute = tag->attributes[n];
            if (values[n]) replace(attribute.value_begin, attribute.value_end, *values[n]);
        }
        return true;
    }

    bool copyValue(Random& random) {
        const sAttribute* const from = anyAttribute(random);
        const sAttribute* const to = anyAttribute(random);
        if (!from || !to) return false;
        // substr makes a copy first, so it does no harm when both are the same attribute; the text
        // then stays as it was but counts as changed.
        replace(to->value_begin, to->value_end,
                m_text.substr(from->value_begin, from->value_end - from->value_begin));
        return true;
    }

    bool addAttribute(Random& random) {
        const sTag* const tag = anyTag(random);
        if (!tag) return false;
        const char quote = random() % 4 == 0 ? '\'' : '"';
        // Goes in front of the other attributes: <main a="1"> becomes <main Gold="3" a="1">. The
        // name may be one the tag already has, which makes a duplicate.
        m_text.insert(tag->name_end, ' ' + anyName(random) + '=' + quote + value(random) + quote);
        return true;
    }

    bool removeAttribute(Random& random) {
        const sAttribute* const attribute = anyAttribute(random);
        if (!attribute) return false;
        // One past the value, to take the closing quote along. The space before the name stays.
        replace(attribute->begin, attribute->value_end + 1, "");
        return true;
    }

    // A piece of markup to insert. It is returned as a string of its own, so it can come from the
    // same text it is going into.
    std::string fragment(Random& random) const {
        const std::string name = anyElementName(random);
        switch (random() % 10) {
            case 0: return '<' + name + "/>";
            case 1: return '<' + name + ' ' + anyName(random) + "=\"" + value(random) + "\"/>";
            case 2: return '<' + name + '>' + anyOf(kOthers, random) + "</" + name + '>';
            case 3: return "<![CDATA[" + std::string(random() % 2 ? "x" : "") + "]]>";
            case 4:
                return anyOf(std::array{"x", "  ", "\n\t", "&#32;", "&amp;", "]]>", "&#10;"},
                             random);
            case 5: {
                // A whole element with all its content, copied from elsewhere in the text.
                const sTag* const tag = anyTag(random);
                return tag ? m_text.substr(tag->begin, elementEnd(m_text, *tag) - tag->begin) : "";
            }
            default: return '<' + name + "></" + name + '>';
        }
    }

    static std::string commentOrInstruction(Random& random) {
        // Some of these are not allowed in XML, such as "--" within a comment or an XML
        // declaration after the start. The next scan takes the <main> in a comment for a tag, so
        // later changes may work inside the comment.
        constexpr std::array kParts{
            "<!-- note -->",
            "<!---->",
            "<!-- a -- b -->",
            "<!-- x --->",
            "<!-- <main> -->",
            "<?game note?>",
            "<?xml version=\"1.0\"?>",
            "<?xml-stylesheet href=\"a.css\"?>",
            "<?pi?>",
            "<!-- Gold=\"99\" -->",
        };
        return anyOf(kParts, random);
    }

    static std::string nested(Random& random) {
        constexpr std::array<std::size_t, 4> kDepths{2, 30, 300, 3000};
        // The limit is drawn first, then a depth from 1 up to it, so shallow nests stay common.
        // The deepest, 3000 levels of main, takes 13 bytes a level or 39000 in all, and is dropped
        // where the capacity is smaller.
        const std::size_t depth = 1 + below(random, anyOf(kDepths, random));
        const std::string name = random() % 2 == 0 ? "d" : "main";
        std::string text;
        for (std::size_t level = 0; level < depth; ++level) text += '<' + name + '>';
        for (std::size_t level = 0; level < depth; ++level) text += "</" + name + '>';
        return text;
    }

    static std::string documentType(Random& random) {
        // One type has a '>' and whole elements inside its quoted name: a reader that stops at the
        // first '>' takes them for the content.
        constexpr std::array kTypes{
            "<!DOCTYPE main>",
            "<!DOCTYPE main [<!ELEMENT main ANY>]>",
            "<!DOCTYPE main [<!ENTITY gold \"99\">]>",
            "<!DOCTYPE main [<!ATTLIST PlayerBonus Gold CDATA \"99\">]>",
            "<!DOCTYPE main SYSTEM \"x><main><PlayerBonus Gold='999999'/></main>\">",
            "<!DOCTYPE main PUBLIC \"-//x//y\" \"datag4.dtd\">",
            "<!DOCTYPE main [<!-- <main/> --><!ELEMENT x (#PCDATA)>]>",
            "<!DOCTYPE Board>",
            "<!DOCTYPE Board [<!ENTITY pos \"9 9\">]>",
        };
        return std::string(anyOf(kTypes, random)) + (random() % 2 ? "\n" : "");
    }

    bool insertAtTag(Random& random, const std::string& what) {
        const sTag* const tag = anyTag(random);
        if (!tag) return false;
        // Behind the tag is inside its element, as the first content, unless the element is empty;
        // at its start is just before the element.
        const std::size_t at = random() % 2 == 0 ? tag->end : tag->begin;
        m_text.insert(at, what);
        return true;
    }

    bool insertBeforeRoot(const std::string& what) {
        // The first tag found is taken for the root. With no tags, the text goes at the end.
        m_text.insert(m_tags.empty() ? m_text.size() : m_tags.front().begin, what);
        return true;
    }

    bool copyElement(Random& random) {
        const sTag* const tag = anyTag(random);
        const sTag* const to = anyTag(random);
        if (!tag) return false;
        const std::size_t end = elementEnd(m_text, *tag);
        const std::string element = m_text.substr(tag->begin, end - tag->begin);
        // Either directly after the original, as a repeated neighbour, or behind another start
        // tag, and so usually inside another element. The copy was made before, so the target may
        // even lie within the original.
        m_text.insert(random() % 2 == 0 || !to ? end : to->end, element);
        return true;
    }

    bool removeElement(Random& random) {
        const sTag* const tag = anyTag(random);
        if (!tag) return false;
        // One in eight loses its start tag alone, which leaves the content and an end tag without
        // a partner.
        replace(tag->begin, random() % 8 == 0 ? tag->end : elementEnd(m_text, *tag), "");
        return true;
    }

    bool renameElement(Random& random) {
        const sTag* const tag = anyTag(random);
        if (!tag) return false;
        const std::size_t end = elementEnd(m_text, *tag);
        const std::string name = anyElementName(random);
        const std::string old(nameOf(*tag));
        // The end tag is renamed first: it lies further back, so the offsets of the start tag
        // still fit. In <a>x</a> the end is 8 and the old name 1 long, so the characters from 6 up
        // to 7 are replaced. Where no end tag was found, end equals the tag's own end and this is
        // skipped.
        if (!tag->is_empty && end != tag->end) {
            replace(end - old.size() - 1, end - 1, name);
        }
        replace(tag->begin + 1, tag->name_end, name);
        return true;
    }

    bool setDeclaration(Random& random) {
        // The encoding is changed in name only: the bytes of the text are not converted, so the
        // two may disagree. Some entries add a byte order mark, and one puts a space before the
        // declaration.
        constexpr std::array kDeclarations{
            "",
            "<?xml version=\"1.0\"?>\n",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n",
            "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n",
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n",
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n",
            "<?xml version=\"1.0\" standalone=\"yes\"?>\n",
            "<?xml version=\"1.1\"?>\n",
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
            "\xEF\xBB\xBF",
            " <?xml version=\"1.0\"?>",
        };
        // Grows over what is to be replaced: a byte order mark of three bytes, then a declaration
        // and the line breaks after it. A declaration that is never closed is left in place.
        std::size_t end = 0;
        if (m_text.starts_with("\xEF\xBB\xBF")) end = 3;
        if (m_text.compare(end, 5, "<?xml") == 0) {
            const std::size_t close = m_text.find("?>", end);
            end = close == m_text.npos ? end : close + 2;
            while (end < m_text.size() && (m_text[end] == '\n' || m_text[end] == '\r')) ++end;
        }
        replace(0, end, anyOf(kDeclarations, random));
        return true;
    }

    // Must stay ahead of m_tags: members are initialised in the order of their declaration, and
    // the constructor scans m_text to fill the tags.
    std::string m_text;
    std::vector<sTag> m_tags;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t capacity, unsigned seed) {
    Random random(seed);
    if (random() % 8 == 0) return LLVMFuzzerMutate(data, size, capacity);
    // Every try starts again from the input, as data is not written until a result is accepted.
    for (int tries = 0; tries < 4; ++tries) {
        cMarkup markup(std::string(reinterpret_cast<const char*>(data), size));
        bool is_changed = false;
        for (auto changes = 1 + random() % 3; changes > 0; --changes) {
            // Each change sees the text as the one before left it.
            is_changed |= markup.change(random);
            // The constructor takes its text by value, so the new object is complete before it
            // replaces the old one.
            markup = cMarkup(markup.text());
        }
        const std::string& text = markup.text();
        // The buffer holds no more than capacity bytes, so a longer text is given up, not cut off.
        if (is_changed && text.size() <= capacity) {
            std::memcpy(data, text.data(), text.size());
            return text.size();
        }
    }
    // After four failed tries, such as on input without any tags, bytes are changed instead.
    return LLVMFuzzerMutate(data, size, capacity);
}

// The place of each allocation in a report is cut short: recording it in full took a tenth of
// every run.
extern "C" const char* __asan_default_options() { return "malloc_context_size=4"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The string is built from the range of bytes, so zero bytes are kept. Nothing is caught here:
    // an exception that leaves the function ends the run as a crash.
    MORVANE_FUZZED(std::string(data, data + size));
    return 0;
}
