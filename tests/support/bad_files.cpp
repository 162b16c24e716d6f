#include "support/bad_files.h"

#include <expat.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "board/board.h"
#include "engine/log.h"
#include "flow/app_delegate.h"
#include "flow/level.h"
#include "framework/profile.h"
#include "framework/progress_file.h"
#include "framework/xml.h"
#include "support/navigator.h"
#include "support/players.h"

namespace {

constexpr int kMostTurns = 12;

/// Throws when it does not hold. `what` may be a function that words the fault, so that nothing
/// is worded while all is well.
template <class What>
void require(bool holds, const What& what) {
    if (holds) return;
    if constexpr (std::is_invocable_v<What>) {
        throw std::runtime_error(what());
    } else {
        throw std::runtime_error(what);
    }
}

void requireWarningAbout(const GameHost& game, const std::string& file) {
    const auto names_it = [&](const std::string& line) { return line.find(file) != line.npos; };
    require(std::ranges::any_of(game.warnings, names_it), "no warning names " + file);
}

// What the progress file may hold, as the game's rules say, written down apart from the loader
// so that a fault in its table is seen.

enum class eKind {
    Number,     // a plain decimal number within its range
    Switch,     // true or false, also written 1 or 0
    Text,       // anything of at most kLongestText characters
    LevelPath,  // a level's file
    Design,     // the shipped file's, whatever the player's file holds
};

struct sRule {
    std::string_view name;
    eKind kind = eKind::Number;
    long long lowest = 0;
    long long highest = INT_MAX;
};

constexpr std::size_t kLongestText = 256;
constexpr long long kMostTally = 1'000'000;
constexpr long long kLatestTime = 1LL << 40;
constexpr std::array kLanguages{0, 1, 2, 3, 4, 6, 7, 8};

constexpr std::array<sRule, 44> kRules{{
    {"Gold"},
    {"Life"},
    {"World"},
    {"OpenWorld"},
    {"Level", eKind::Number, 0, kLevelCount},
    {"TimeWait", eKind::Number, 0, kLatestTime},
    {"TimeWaitDayBonus", eKind::Number, 0, kLatestTime},
    {"LikeMenuClk", eKind::Number, 0, kMostTally},
    {"LikeMenuLastLevel", eKind::Number, 0, kMostTally},
    {"OffMenuLastLevel", eKind::Number, 0, kMostTally},
    {"HelpFortune"},
    {"TotalPoints"},
    {"PlayMusic", eKind::Switch},
    {"PlaySound", eKind::Switch},
    {"Facebook"},
    {"Twitter"},
    {"open_bonus_sleep", eKind::Design},
    {"open_bonus_molnia", eKind::Design},
    {"open_bonus_plusodin", eKind::Design},
    {"count_sleep"},
    {"count_molnia"},
    {"count_plusodin"},
    {"count_star_world_1", eKind::Number, 0, kMostTally},
    {"count_star_world_2", eKind::Number, 0, kMostTally},
    {"count_star_world_3", eKind::Number, 0, kMostTally},
    {"count_star_world_4", eKind::Number, 0, kMostTally},
    {"need_open_world_1", eKind::Design},
    {"need_open_world_2", eKind::Design},
    {"need_open_world_3", eKind::Design},
    {"need_open_world_4", eKind::Design},
    {"ver", eKind::Text},
    {"FistRun", eKind::Number, INT_MIN, INT_MAX},
    {"UniqueId", eKind::Text},
    {"Lang", eKind::Number, INT_MIN, INT_MAX},
    {"levelpath", eKind::LevelPath},
    {"Pos", eKind::Design},
    {"status", eKind::Number, 0, 1},
    {"star_count", eKind::Number, 0, 3},
    {"Sunduk_enable", eKind::Number, 0, 1},
    {"Sunduk_open", eKind::Number, 0, 1},
    {"Sunduk_max_bonus", eKind::Design},
    {"Fortune_enable", eKind::Number, 0, 1},
    {"Fortune_open", eKind::Number, 0, 1},
    {"Fortune_max_bonus", eKind::Design},
}};

const sRule& ruleOf(std::string_view name) {
    static const auto rules = [] {
        std::unordered_map<std::string_view, const sRule*> by_name;
        for (const sRule& rule : kRules) by_name.emplace(rule.name, &rule);
        return by_name;
    }();
    const auto found = rules.find(name);
    require(found != rules.end(), "the fuzzer has no rule for " + std::string(name));
    return *found->second;
}

/// The attribute of that name, looked for first after the one found before: the loader keeps
/// the shipped file's order.
pugi::xml_attribute nextAttribute(pugi::xml_node node, pugi::xml_attribute& before,
                                  const char* name) {
    pugi::xml_attribute next = before ? before.next_attribute() : node.first_attribute();
    if (!next || std::strcmp(next.name(), name) != 0) next = node.attribute(name);
    if (next) before = next;
    return next;
}

bool isLanguage(long long slot) { return std::ranges::count(kLanguages, slot) > 0; }

/// An optional minus and decimal digits, and nothing else.
bool isDigits(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() &&
           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

/// The same as a number; none for one beyond a long long.
std::optional<long long> wholeNumber(std::string_view text) {
    long long number = 0;
    if (!isDigits(text)) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The worlds that the newest open level has reached, never beyond the last of the shipped ones.
long long worldsOpenAt(long long level, pugi::xml_node shipped_main) {
    const auto worlds = std::distance(shipped_main.child("Progress").children().begin(),
                                      shipped_main.child("Progress").children().end());
    return std::min<long long>(level / kLevelsPerWorld, worlds - 1);
}

/// The first element of each name at each place of the shipped file, as the input holds it.
struct sPlace {
    std::map<std::string, std::string, std::less<>> values;
};

/// The fuzzer's own reading of a progress file, which the loader must agree with.
struct sSeen {
    /// Well-formed XML without a document type, which the game never writes.
    bool is_well_formed = true;
    /// Anything beyond the shipped file's places: an unknown or second element, an unknown
    /// attribute, text or a CDATA section in a known element, or a value longer than any that
    /// the game writes. Comments and processing instructions are nothing of the player's.
    bool holds_more = false;
    std::map<std::string, sPlace, std::less<>> places;  // by path, such as "/main/PlayerBonus"

    bool holds(std::string_view path) const { return places.contains(path); }
    bool isDamaged() const {
        return !is_well_formed || !holds("/main/PlayerBonus") || !holds("/main/Worlds") ||
               !holds("/main/Setting") || !holds("/main/Progress");
    }
};

/// The single-byte encodings that the game reads beside those the parser knows, by the names a
/// declaration may give them. Their bytes are decoded by the C library, not by the game's table.
const char* singleByteEncoding(std::string_view name) {
    constexpr std::pair<const char*, const char*> kNames[] = {
        {"windows-1252", "CP1252"},     {"cp1252", "CP1252"},       {"x-cp1252", "CP1252"},
        {"iso-8859-15", "ISO-8859-15"}, {"latin-9", "ISO-8859-15"}, {"latin9", "ISO-8859-15"}};
    for (const auto& [declared, known] : kNames) {
        if (name.size() == std::strlen(declared) &&
            std::equal(name.begin(), name.end(), declared, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return known;
        }
    }
    return nullptr;
}

int XMLCALL decodeSingleByte(void*, const XML_Char* name, XML_Encoding* info) {
    const char* const known = singleByteEncoding(name);
    if (!known) return XML_STATUS_ERROR;
    const iconv_t decoder = iconv_open("UTF-32LE", known);
    if (decoder == reinterpret_cast<iconv_t>(-1)) return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        char* in_at = &in;
        std::size_t in_left = 1;
        std::uint32_t out = 0;
        char* out_at = reinterpret_cast<char*>(&out);
        std::size_t out_left = sizeof out;
        iconv(decoder, nullptr, nullptr, nullptr, nullptr);
        info->map[byte] =
            iconv(decoder, &in_at, &in_left, &out_at, &out_left) == 0 ? static_cast<int>(out) : -1;
    }
    iconv_close(decoder);
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

class cOwnReading {
public:
    /// Deeper than this within what is left out, the game reads no file.
    static constexpr std::size_t kDeepest = 100'000;

    explicit cOwnReading(const pugi::xml_document& shipped) : m_open{{shipped, "", {}}} {}

    sSeen read(const std::string& content) {
        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
            XML_ParserCreate(nullptr), XML_ParserFree);
        m_parser = parser.get();
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, onStart, onEnd);
        XML_SetCharacterDataHandler(m_parser, onText);
        XML_SetStartCdataSectionHandler(m_parser, onSection);
        XML_SetStartDoctypeDeclHandler(m_parser, onDocumentType);
        XML_SetUnknownEncodingHandler(m_parser, decodeSingleByte, nullptr);
        const int size = static_cast<int>(std::min<std::size_t>(content.size(), INT_MAX));
        if (XML_Parse(m_parser, content.data(), size, XML_TRUE) != XML_STATUS_OK ||
            static_cast<std::size_t>(size) != content.size()) {
            m_seen.is_well_formed = false;
        }
        return std::move(m_seen);
    }

private:
    struct sOpen {
        pugi::xml_node shape;
        std::string path;
        std::set<std::string, std::less<>> children;
    };

    static cOwnReading& self(void* reading) { return *static_cast<cOwnReading*>(reading); }
    static void XMLCALL onStart(void* reading, const XML_Char* name, const XML_Char** attributes) {
        self(reading).start(name, attributes);
    }
    static void XMLCALL onEnd(void* reading, const XML_Char*) {
        cOwnReading& own = self(reading);
        if (own.m_outside > 0) {
            --own.m_outside;
        } else {
            own.m_open.pop_back();
        }
    }
    static void XMLCALL onText(void* reading, const XML_Char* text, int length) {
        const std::string_view piece(text, static_cast<std::size_t>(length));
        cOwnReading& own = self(reading);
        if (own.m_outside == 0 && piece.find_first_not_of(" \t\r\n") != piece.npos) {
            own.m_seen.holds_more = true;
        }
    }
    static void XMLCALL onSection(void* reading) {
        if (self(reading).m_outside == 0) self(reading).m_seen.holds_more = true;
    }
    static void XMLCALL onDocumentType(void* reading, const XML_Char*, const XML_Char*,
                                       const XML_Char*, int) {
        self(reading).refuse();
    }

    void refuse() {
        m_seen.is_well_formed = false;
        XML_StopParser(m_parser, XML_FALSE);
    }

    void start(const char* name, const char** attributes) {
        if (m_outside > 0) {
            if (++m_outside > kDeepest) refuse();
            return;
        }
        sOpen& parent = m_open.back();
        const pugi::xml_node shape = parent.shape.child(name);
        if (!shape || !parent.children.insert(name).second) {
            m_seen.holds_more = true;
            m_outside = 1;
            return;
        }
        std::string path = parent.path + '/' + name;
        sPlace& place = m_seen.places[path];
        for (const char** attribute = attributes; *attribute; attribute += 2) {
            const std::string_view value = attribute[1];
            if (!shape.attribute(attribute[0])) {
                m_seen.holds_more = true;
            } else {
                m_seen.holds_more |=
                    value.size() > kLongestText && ruleOf(attribute[0]).kind != eKind::Design;
                place.values.emplace(attribute[0], value);
            }
        }
        m_open.push_back({shape, std::move(path), {}});
    }

    XML_Parser m_parser = nullptr;
    std::vector<sOpen> m_open;
    std::size_t m_outside = 0;  // how deep within an element that is left out
    sSeen m_seen;
};

/// The warnings about the element at `path`, each from where it names the element: "/main/Setting
/// has a Lang ...".
std::vector<std::string_view> warningsAbout(const std::vector<std::string>& warnings,
                                            const std::string& path) {
    std::vector<std::string_view> about;
    for (const std::string& line : warnings) {
        const std::size_t at = line.find(path + ' ');
        if (at != line.npos) about.push_back(std::string_view(line).substr(at + path.size()));
    }
    return about;
}

/// Whether one of them names the attribute.
bool namesIt(const std::vector<std::string_view>& warnings, std::string_view name) {
    const auto is_word_char = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    return std::ranges::any_of(warnings, [&](std::string_view line) {
        for (std::size_t found = line.find(name); found != line.npos;
             found = line.find(name, found + 1)) {
            const std::size_t after = found + name.size();
            if (!is_word_char(line[found - 1]) &&
                (after == line.size() || !is_word_char(line[after])))
                return true;
        }
        return false;
    });
}

std::size_t countLines(const std::vector<std::string>& warnings, std::string_view part) {
    return static_cast<std::size_t>(std::ranges::count_if(
        warnings, [&](const std::string& line) { return line.find(part) != line.npos; }));
}

// Element by element and value by value: what the shipped file holds, each value valid by the
// fuzzer's own rules, and nothing else.
void requireShape(pugi::xml_node loaded, pugi::xml_node shipped, pugi::xml_node shipped_main,
                  bool is_after_first_run) {
    const std::string where = loaded.path();
    const pugi::xml_node player = loaded.root().first_element_by_path("main/PlayerBonus");
    require(std::distance(loaded.attributes_begin(), loaded.attributes_end()) ==
                std::distance(shipped.attributes_begin(), shipped.attributes_end()),
            [&] { return where + " holds other values than the shipped file"; });
    pugi::xml_attribute before;
    for (const pugi::xml_attribute design : shipped.attributes()) {
        const std::string_view name = design.name();
        const sRule& rule = ruleOf(name);
        const pugi::xml_attribute attribute = nextAttribute(loaded, before, design.name());
        const std::string_view value = attribute.value();
        const auto fault = [&](const char* what) {
            return [&, what] { return engine::concat(where, ' ', name, "=\"", value, '"', what); };
        };
        require(!attribute.empty(), fault(": it is missing"));
        require(value.size() <= kLongestText, fault(" is too long"));
        switch (rule.kind) {
            case eKind::Design:
                require(value == design.value(), fault(" is not the shipped one"));
                break;
            case eKind::Switch:
                require(value == "true" || value == "false", fault(" is neither true nor false"));
                break;
            case eKind::LevelPath:
                require(
                    value == design.value() || cXml::holds(std::string(value), cBoard::kLevelNeeds),
                    fault(" names no level"));
                break;
            case eKind::Text: break;
            case eKind::Number: {
                const std::optional<long long> number = wholeNumber(value);
                require(number && *number >= rule.lowest && *number <= rule.highest &&
                            std::to_string(*number) == value,
                        fault(" is out of range"));
                if (name == "Lang") require(isLanguage(*number), fault(" names no language"));
                if (name == "FistRun" && is_after_first_run)
                    require(value == "0", fault(": the first run was not handled"));
                if (name == "OpenWorld") {
                    require(
                        *number <= worldsOpenAt(player.attribute("Level").as_llong(), shipped_main),
                        fault(" is beyond the world of the newest open level"));
                }
                if (name == "World") {
                    require(*number <= player.attribute("OpenWorld").as_llong(),
                            fault(" is beyond the worlds opened"));
                }
            }
        }
    }
    std::size_t elements = 0;
    for (const pugi::xml_node child : loaded.children())
        elements += child.type() == pugi::node_element;
    std::size_t shipped_elements = 0;
    for (const pugi::xml_node child : shipped.children()) {
        if (child.type() != pugi::node_element) continue;
        ++shipped_elements;
        const pugi::xml_node own = loaded.child(child.name());
        require(!own.empty(), [&] { return where + " has no <" + child.name() + '>'; });
        requireShape(own, child, shipped_main, is_after_first_run);
    }
    require(elements == shipped_elements,
            [&] { return where + " holds other elements than the shipped file"; });
}

/// What a value of the input must be loaded as, when it is valid as it stands.
std::optional<std::string> asItStands(const sRule& rule, const std::string& value,
                                      const std::set<std::string, std::less<>>& level_paths) {
    if (value.size() > kLongestText) return std::nullopt;
    switch (rule.kind) {
        case eKind::Number: {
            const std::optional<long long> number = wholeNumber(value);
            if (!number || *number < rule.lowest || *number > rule.highest) return std::nullopt;
            if (rule.name == "Lang" && !isLanguage(*number)) return std::nullopt;
            return std::to_string(*number);
        }
        case eKind::Switch:
            if (value == "true" || value == "1") return "true";
            if (value == "false" || value == "0") return "false";
            return std::nullopt;
        case eKind::Text: return value;
        case eKind::LevelPath:
            if (!level_paths.contains(value)) return std::nullopt;
            return value;
        case eKind::Design: break;
    }
    return std::nullopt;
}

/// What is certainly wrong with a value, so that the shipped one is taken, with a warning.
bool isPlainlyWrong(const sRule& rule, const std::string& value) {
    if (value.size() > kLongestText) return true;
    switch (rule.kind) {
        case eKind::Number: return !isDigits(value);
        case eKind::Switch: return !asItStands(rule, value, {});
        default: return false;
    }
}

/// The first load, compared with what the input holds by the fuzzer's own reading.
class cFirstLoad {
public:
    cFirstLoad(const sSeen& seen, const pugi::xml_document& shipped, const cXml& loaded,
               const std::vector<std::string>& warnings)
        : m_seen(seen),
          m_shipped_main(shipped.child("main")),
          m_loaded(loaded.document()),
          m_warnings(warnings),
          m_shows_all(countLines(warnings, "more warnings like these") == 0) {
        for (const pugi::xpath_node level : shipped.select_nodes("//@levelpath"))
            m_level_paths.insert(level.attribute().value());
    }

    /// Each value of the input at a place of the shipped file, valid as it stands, is loaded as
    /// it stands, without a word; a missing or plainly wrong one gives way to the shipped one,
    /// with a word; a design value is always the shipped one. Gives whether a warning was due.
    bool requireValues() {
        walk(m_shipped_main);
        requireWorlds();
        return m_expects_warning;
    }

private:
    void walk(pugi::xml_node shipped) {
        const std::string path = shipped.path();
        const auto place = m_seen.places.find(path);
        m_expects_warning |= place == m_seen.places.end();
        const pugi::xml_node loaded = m_loaded.first_element_by_path(path.c_str());
        const std::vector<std::string_view> warnings = warningsAbout(m_warnings, path);
        pugi::xml_attribute before;
        for (const pugi::xml_attribute attribute : shipped.attributes()) {
            const char* const name = attribute.name();
            const std::string_view got = nextAttribute(loaded, before, name).value();
            std::string_view held;
            const auto fault = [&](const char* what) {
                return [&, what] {
                    return engine::concat(path, ' ', name, "=\"", got, '"', what,
                                          " (the file holds \"", held.substr(0, 300), "\")");
                };
            };
            const sRule& rule = ruleOf(name);
            if (rule.kind == eKind::Design) {
                require(got == attribute.value(), fault(" is not the shipped design value"));
                continue;
            }
            if (place == m_seen.places.end()) {
                require(got == attribute.value(),
                        fault(" is not the shipped one of a missing element"));
                continue;
            }
            const auto value = place->second.values.find(name);
            if (value == place->second.values.end()) {
                m_expects_warning = true;
                require(got == attribute.value(),
                        fault(": a missing value is not the shipped one"));
                requireWarning(warnings, path, name, "a missing value");
                continue;
            }
            if (rule.name == "OpenWorld" || rule.name == "World") continue;
            held = value->second;
            if (const std::optional<std::string> kept =
                    asItStands(rule, value->second, m_level_paths)) {
                require(got == *kept, fault(" is not loaded as it stands"));
                require(!namesIt(warnings, name), fault(" is valid, yet a warning names it"));
            } else if (isPlainlyWrong(rule, value->second)) {
                m_expects_warning = true;
                require(got == attribute.value(), fault(" does not give way to the shipped one"));
                requireWarning(warnings, path, name, "a wrong value");
            } else {
                m_expects_warning = true;
            }
        }
        for (const pugi::xml_node child : shipped.children()) {
            if (child.type() == pugi::node_element) walk(child);
        }
    }

    /// The open world is at most the world of the newest open level, and the world at most the
    /// open world; a value beyond is taken down to that.
    void requireWorlds() {
        const std::string path = "/main/PlayerBonus";
        const pugi::xml_node player = m_loaded.first_element_by_path(path.c_str());
        const long long open_at =
            worldsOpenAt(player.attribute("Level").as_llong(), m_shipped_main);
        requireWorld("OpenWorld", open_at);
        requireWorld("World", player.attribute("OpenWorld").as_llong());
    }

    void requireWorld(const char* name, long long highest) {
        const std::string path = "/main/PlayerBonus";
        const auto place = m_seen.places.find(path);
        if (place == m_seen.places.end()) return;
        const auto value = place->second.values.find(name);
        if (value == place->second.values.end()) return;
        const std::optional<long long> number = wholeNumber(value->second);
        if (value->second.size() > kLongestText || !number || *number < 0 || *number > INT_MAX) {
            m_expects_warning = true;
            return;
        }
        const std::string got =
            m_loaded.first_element_by_path(path.c_str()).attribute(name).value();
        const std::string field =
            path + ' ' + name + "=\"" + got + "\" (the file holds \"" + value->second + "\")";
        require(got == std::to_string(std::min(*number, highest)),
                field + " is not the file's within the worlds opened");
        if (*number <= highest) {
            require(!namesIt(warningsAbout(m_warnings, path), name),
                    field + " is valid, yet a warning names it");
        } else {
            m_expects_warning = true;
            requireWarning(warningsAbout(m_warnings, path), path, name,
                           "a world beyond those opened");
        }
    }

    void requireWarning(const std::vector<std::string_view>& warnings, const std::string& path,
                        std::string_view name, const std::string& what) {
        if (m_shows_all) {
            require(namesIt(warnings, name),
                    path + ' ' + std::string(name) + ": no warning names " + what);
        }
    }

    const sSeen& m_seen;
    pugi::xml_node m_shipped_main;
    const pugi::xml_document& m_loaded;
    const std::vector<std::string>& m_warnings;
    bool m_shows_all;
    std::set<std::string, std::less<>> m_level_paths;
    bool m_expects_warning = false;
};

struct sLoaded {
    bool is_damaged = false;
    std::string text;
};

/// How the progress file is read: the only place that sets it.
std::unique_ptr<cProgressFile> loadProgress(std::size_t piece, std::uintmax_t large) {
    return cProgressFile::load(cBoard::kLevelNeeds, {piece, large});
}

// The game's own levels are replaced by one that is won in a move, so that play goes on.
void layFiles(HeadlessHost& host, const std::string& content) {
    const std::string one_move = wonLevel().xml();
    for (int level = 0; level < kLevelCount; ++level)
        host.files.setAsset(levelPath(level), one_move);
    host.files.setSaved("datag4.xml", content);
}

/// At every change of the disk, the file as it was stays whole under one of its names.
void keepWatch(FakeFiles& files, const std::string& content, const sSeen& seen, bool is_large) {
    const char* const aside = seen.isDamaged()              ? "datag4.xml.damaged"
                              : seen.holds_more || is_large ? "datag4.xml.as-read"
                                                            : nullptr;
    if (!aside) return;
    files.after_change = [&files, &content, aside] {
        if (files.saved("datag4.xml") != content) {
            require(files.saved(aside) == content,
                    std::string("the file is changed before it is kept whole as ") + aside);
        }
    };
}

/// Loads the file as the game does at its start, and holds the load to what the fuzzer reads in
/// it. `is_large` reads it in small pieces and as a file far larger than the game writes.
sLoaded loadAndCompare(const std::string& content, const sSeen& seen,
                       const pugi::xml_document& shipped, bool is_large) {
    HeadlessHost host;
    host.files.setSaved("datag4.xml", content);
    keepWatch(host.files, content, seen, is_large);
    host.launchEmptyScene();
    host.warnings.clear();
    const std::unique_ptr<cProgressFile> progress =
        is_large ? loadProgress(1 + content.size() % 61, 0)
                 : loadProgress(engine::kFilePiece, cProgressFile::kFarLarger);
    host.files.after_change = nullptr;
    const std::string how = is_large ? "read as a large file, " : "";
    const std::vector<std::string>& warnings = host.warnings;
    const std::size_t damaged_words = countLines(warnings, "datag4.xml: is damaged");
    const sLoaded loaded{damaged_words > 0, progress->text()};
    if (seen.isDamaged()) {
        require(damaged_words == 1, how + "damaged, it is not called so once");
        require(host.files.saved("datag4.xml.damaged") == content,
                how + "damaged, it is not kept whole");
        require(progress->text() == cXml::loadAsset(cProgressFile::kName)->text(),
                how + "damaged, it does not start afresh");
        return loaded;
    }
    require(damaged_words == 0, how + "well-formed with every section, it is called damaged");
    requireShape(progress->getElement("main"), shipped.child("main"), shipped.child("main"), false);
    const bool expects_warning = cFirstLoad(seen, shipped, *progress, warnings).requireValues();
    const bool is_kept = host.files.saved("datag4.xml.as-read") == content;
    if (seen.holds_more || is_large) {
        require(is_kept, how + "holding more than the game keeps, it is not kept aside whole");
        require(countLines(warnings, "the file as it was is kept as") == 1,
                how + "kept aside, it does not say so once");
    } else {
        require(!host.files.saved("datag4.xml.as-read"),
                "holding nothing more than the game keeps, it is kept aside");
        require(expects_warning || warnings.empty(),
                "holding nothing amiss, it warns: " + (warnings.empty() ? "" : warnings.front()));
    }
    return loaded;
}

bool saysDamaged(const GameHost& game) {
    return countLines(game.warnings, "datag4.xml: is damaged") > 0;
}

// A saved copy that was loaded and saved once loads again as it was, without a word.
void requireSoundProgress(GameHost& game, const pugi::xml_document& shipped) {
    const cXml& progress = *cLevel::getInstance()->m_progress;
    requireShape(progress.getElement("main"), shipped.child("main"), shipped.child("main"), true);

    const std::string first = progress.text();
    require(game.files.saved("datag4.xml") == first, "what was loaded is not what is saved");
    const std::size_t warnings = game.warnings.size();
    game.start();
    require(cLevel::getInstance()->m_progress->text() == first, "a second load changes it");
    require(game.files.saved("datag4.xml") == first, "a second save changes it");
    if (game.warnings.size() != warnings) {
        throw std::runtime_error("a second load warns: " + game.warnings.back());
    }
}

void playSomeTurns(GameHost& game) {
    for (int turn = 0; turn < kMostTurns && playToNextTurn(game, kFastFrame); ++turn) {
        while (game.sees("xml/helphandmenu.xml>Play")) game.tap("Play");
        const std::vector<sMove> moves = legalMoves();
        const sMove move = moves.at(randomBelow(static_cast<int>(moves.size())));
        // A touch on the piece may bring up the next page.
        tapCell(game, move.source);
        tapCell(game, move.target);
    }
}

}  // namespace

void playWithProgressFile(const std::string& content) {
    static const auto shipped = [] {
        auto document = std::make_unique<pugi::xml_document>();
        const std::string text = FakeFiles().asset(cProgressFile::kName).value();
        document->load_buffer(text.data(), text.size());
        return document;
    }();
    const sSeen seen = cOwnReading(*shipped).read(content);

    const sLoaded as_small = loadAndCompare(content, seen, *shipped, false);
    const sLoaded as_large = loadAndCompare(content, seen, *shipped, true);
    require(as_large.is_damaged == as_small.is_damaged,
            "read as a large file, it is damaged otherwise");
    require(as_large.text == as_small.text, "read as a large file, it loads otherwise");
    std::srand(1);
    GameHost game;
    layFiles(game, content);
    keepWatch(game.files, content, seen, false);
    game.launch(appInit());
    game.step();
    game.files.after_change = nullptr;
    require(saysDamaged(game) == seen.isDamaged(), "the game's start reads it otherwise");
    // A damaged file leaves the shipped progress, which the shipped file plays as well.
    if (seen.isDamaged()) return;
    requireSoundProgress(game, *shipped);
    findWayToLevel(game);
    playSomeTurns(game);
    findWayToLevel(game);
}

void playWithLevelFile(const std::string& content) {
    constexpr int kLevel = 1;
    std::srand(1);
    GameHost game;
    game.setCampaignAt(kLevel);
    game.files.setAsset(levelPath(kLevel), content);
    game.start();
    for (const char* name : {"StartSinglePlayer", "level_2", "Play"}) {
        game.run(0.5F, cPicture::kLongestStep);
        game.tap(name);
    }
    game.run(0.5F, cPicture::kLongestStep);
    if (!cLevel::getInstance()->m_board) return requireWarningAbout(game, levelPath(kLevel));
    playToFirstTurn(game, kFastFrame);
    playSomeTurns(game);
}
