// The rules of the progress file, by which a saved copy is read into the shape of the shipped one.

#include "framework/progress_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <unordered_set>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/basics.h"
#include "framework/localize.h"
#include "framework/progress_sieve.h"

namespace {

// Far beyond any honest value, and small enough that sums and differences cannot overflow.
constexpr long long kLargestTally = 1'000'000;
constexpr long long kLatestTime = 1LL << 40;
constexpr long long kMostStars = 3;

enum class eValue {
    Number,     // a plain decimal number within its range
    Switch,     // "true" or "false", as the game writes them; 1 and 0 are read as they are
    Text,       // anything not too long
    LevelPath,  // a level's file in the levels' folder
    Design,     // always the shipped file's: the game never writes it
};

struct sValueRule {
    std::string_view name;
    eValue kind;
    long long lowest = 0;
    long long highest = 0;
};

constexpr sValueRule number(std::string_view name, long long highest, long long lowest = 0) {
    return {name, eValue::Number, lowest, highest};
}

// The worlds are held within the newest open level once it is known, so here any world will do.
constexpr std::array kRules{
    number("Gold", INT_MAX),
    number("Life", INT_MAX),
    number("World", INT_MAX),
    number("OpenWorld", INT_MAX),
    number("Level", kLevelCount),
    number("TimeWait", kLatestTime),
    number("TimeWaitDayBonus", kLatestTime),
    number("LikeMenuClk", kLargestTally),
    number("LikeMenuLastLevel", kLargestTally),
    number("OffMenuLastLevel", kLargestTally),
    number("HelpFortune", INT_MAX),
    number("TotalPoints", INT_MAX),
    sValueRule{"PlayMusic", eValue::Switch},
    sValueRule{"PlaySound", eValue::Switch},
    number("Facebook", INT_MAX),
    number("Twitter", INT_MAX),
    sValueRule{"open_bonus_sleep", eValue::Design},
    sValueRule{"open_bonus_molnia", eValue::Design},
    sValueRule{"open_bonus_plusodin", eValue::Design},
    number("count_sleep", INT_MAX),
    number("count_molnia", INT_MAX),
    number("count_plusodin", INT_MAX),
    number("count_star_world_1", kLargestTally),
    number("count_star_world_2", kLargestTally),
    number("count_star_world_3", kLargestTally),
    number("count_star_world_4", kLargestTally),
    sValueRule{"need_open_world_1", eValue::Design},
    sValueRule{"need_open_world_2", eValue::Design},
    sValueRule{"need_open_world_3", eValue::Design},
    sValueRule{"need_open_world_4", eValue::Design},
    sValueRule{"ver", eValue::Text},
    number("FistRun", INT_MAX, INT_MIN),
    sValueRule{"UniqueId", eValue::Text},
    number("Lang", INT_MAX, INT_MIN),
    sValueRule{"levelpath", eValue::LevelPath},
    sValueRule{"Pos", eValue::Design},
    number("status", 1),
    number("star_count", kMostStars),
    number("Sunduk_enable", 1),
    number("Sunduk_open", 1),
    sValueRule{"Sunduk_max_bonus", eValue::Design},
    number("Fortune_enable", 1),
    number("Fortune_open", 1),
    sValueRule{"Fortune_max_bonus", eValue::Design},
};

// Every value of the shipped file has its rule here.
const sValueRule* ruleFor(std::string_view name) {
    const auto* const rule = std::ranges::find(kRules, name, &sValueRule::name);
    return rule == kRules.end() ? nullptr : rule;
}

std::optional<long long> plainWholeNumber(std::string_view text) {
    const bool is_negative = text.starts_with('-');
    if (is_negative) text.remove_prefix(1);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Too many digits for any range: the nearest end of every range will do.
    if (error != std::errc() || magnitude > LLONG_MAX) return is_negative ? LLONG_MIN : LLONG_MAX;
    return is_negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
}

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A level's file lies in the levels' folder, or at the same place in the writable folder, and a
// path that climbs out, or names nothing, is no level's.
bool isInLevelsFolder(std::string_view path) {
    constexpr std::string_view kFolder = "levels/";
    if (!path.starts_with(kFolder) || std::ranges::any_of(path, isControl)) return false;
    for (std::string_view rest = path.substr(kFolder.size());;) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == rest.npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

bool namesPlayableLevel(const std::string& path, const sNeeds& level_needs) {
    return isInLevelsFolder(path) && cXml::holds(path, level_needs);
}

/// Builds the progress in the shipped file's shape from a saved copy: each element and value
/// taken by its name, a missing or damaged one from the shipped file.
class cProgressReader {
public:
    cProgressReader(const cXml& file, const sNeeds& level_needs)
        : m_file(file), m_level_needs(level_needs) {}

    void read(pugi::xml_node own, pugi::xml_node shipped, pugi::xml_node out);
    /// Keeps the worlds within the newest open level and the language among those spoken.
    void checkAcrossFields(pugi::xml_node own, pugi::xml_node out);
    /// Whether the copy held anything that was left out.
    bool heldMore() const { return m_held_more; }

private:
    void readAttributes(pugi::xml_node own, pugi::xml_node shipped, pugi::xml_node out);
    void readChildren(pugi::xml_node own, pugi::xml_node shipped, pugi::xml_node out);
    std::string value(pugi::xml_node own, pugi::xml_attribute shipped);
    std::string number(pugi::xml_node own, const sValueRule& rule, const char* stored,
                       const char* shipped);
    void bound(pugi::xml_node own, pugi::xml_node out, const char* name, long long highest,
               const char* what);
    void warn(pugi::xml_node own, const std::string& problem) const {
        cXmlNode(own, &m_file).warn(problem);
    }

    const cXml& m_file;
    const sNeeds& m_level_needs;
    bool m_held_more = false;
};

void cProgressReader::read(pugi::xml_node own, pugi::xml_node shipped, pugi::xml_node out) {
    readAttributes(own, shipped, out);
    readChildren(own, shipped, out);
}

void cProgressReader::readAttributes(pugi::xml_node own, pugi::xml_node shipped,
                                     pugi::xml_node out) {
    std::unordered_set<std::string_view> names;
    for (const pugi::xml_attribute attribute : own.attributes()) {
        m_held_more |=
            !shipped.attribute(attribute.name()) || !names.insert(attribute.name()).second;
    }
    for (const pugi::xml_attribute attribute : shipped.attributes()) {
        out.append_attribute(attribute.name()).set_value(value(own, attribute).c_str());
    }
}

// Only the shipped file's elements are entered, so an unknown branch is never walked, however deep
// it is. Comments and the declaration are not the player's, and leaving them out is no loss.
void cProgressReader::readChildren(pugi::xml_node own, pugi::xml_node shipped, pugi::xml_node out) {
    std::unordered_set<std::string_view> names;
    for (const pugi::xml_node child : own.children()) {
        if (child.type() == pugi::node_comment || child.type() == pugi::node_declaration) continue;
        m_held_more |= child.type() != pugi::node_element || !shipped.child(child.name()) ||
                       !names.insert(child.name()).second;
    }
    for (const pugi::xml_node child : shipped.children()) {
        if (child.type() != pugi::node_element) continue;
        if (const pugi::xml_node own_child = own.child(child.name())) {
            read(own_child, child, out.append_child(child.name()));
        } else {
            warn(own, engine::concat("has no <", child.name(), ">; taking the shipped one"));
            out.append_copy(child);
        }
    }
}

std::string cProgressReader::value(pugi::xml_node own, pugi::xml_attribute shipped) {
    const sValueRule* const found = ruleFor(shipped.name());
    if (!found) {
        engine::logWarning(cProgressFile::kName, ": the game has no rule for ", own.path(), ' ',
                           shipped.name(), ", so it keeps the shipped value");
        return shipped.value();
    }
    const sValueRule& rule = *found;
    const pugi::xml_attribute stored = own.attribute(shipped.name());
    if (rule.kind == eValue::Design) return shipped.value();
    if (!stored) {
        warn(own, engine::concat("has no ", shipped.name(), "; taking the shipped \"",
                                 shipped.value(), '"'));
        return shipped.value();
    }
    const std::string_view text = stored.value();
    if (text.size() > cProgressFile::kLongestValue) {
        m_held_more = true;
        warn(own, engine::concat("has a ", rule.name, " longer than ", cProgressFile::kLongestValue,
                                 " characters; taking the shipped \"", shipped.value(), '"'));
        return shipped.value();
    }
    switch (rule.kind) {
        case eValue::Number: return number(own, rule, stored.value(), shipped.value());
        case eValue::Switch:
            // Saved as the profile saves it, so that a second load finds what it wrote.
            if (text == "true" || text == "1") return "true";
            if (text == "false" || text == "0") return "false";
            warn(own, engine::concat("has a ", rule.name,
                                     " that is neither true nor false; taking "
                                     "the shipped \"",
                                     shipped.value(), '"'));
            return shipped.value();
        case eValue::LevelPath:
            if (text == shipped.value() || namesPlayableLevel(stored.value(), m_level_needs)) break;
            warn(own, engine::concat("has a levelpath \"", text,
                                     "\" that names no playable level; "
                                     "taking the shipped \"",
                                     shipped.value(), '"'));
            return shipped.value();
        default: break;
    }
    return stored.value();
}

std::string cProgressReader::number(pugi::xml_node own, const sValueRule& rule, const char* stored,
                                    const char* shipped) {
    const std::optional<long long> value = plainWholeNumber(stored);
    if (!value) {
        warn(own, engine::concat("has a ", rule.name,
                                 " that is not a whole number; taking the "
                                 "shipped \"",
                                 shipped, '"'));
        return shipped;
    }
    const long long kept = std::clamp(*value, rule.lowest, rule.highest);
    if (kept != *value)
        warn(own, engine::concat("has ", rule.name, " out of range; taking ", kept));
    return std::to_string(kept);
}

void cProgressReader::checkAcrossFields(pugi::xml_node own, pugi::xml_node out) {
    const pugi::xml_node player = out.child("PlayerBonus");
    const long long newest_world = player.attribute("Level").as_llong() / kLevelsPerWorld;
    bound(own.child("PlayerBonus"), player, "OpenWorld", std::min(newest_world, kWorldCount - 1LL),
          "beyond the world of the newest open level");
    bound(own.child("PlayerBonus"), player, "World", player.attribute("OpenWorld").as_llong(),
          "beyond the worlds opened");

    // A slot without a language would blank every word of the game.
    pugi::xml_attribute lang = out.child("Setting").attribute("Lang");
    if (lang && !cLocalize::isLanguage(lang.as_int())) {
        warn(own.child("Setting"), engine::concat("has Lang ", lang.value(),
                                                  ", which names no language; taking English"));
        lang.set_value(cLocalize::kEnglish);
    }
}

void cProgressReader::bound(pugi::xml_node own, pugi::xml_node out, const char* name,
                            long long highest, const char* what) {
    pugi::xml_attribute attribute = out.attribute(name);
    if (attribute.as_llong() <= highest) return;
    warn(own,
         engine::concat("has ", name, ' ', attribute.value(), ", ", what, "; taking ", highest));
    attribute.set_value(highest);
}

// Where something stands at every name, the folder is no place for another copy.
constexpr int kMostAsideNames = 100;

/// The n-th name beside the file for a copy kept aside: "datag4.xml.damaged", then
/// "datag4.xml.damaged2" and on.
std::string asideName(const std::string& path, const char* suffix, int n) {
    return n == 1 ? path + suffix : engine::concat(path, suffix, n);
}

// Never beyond what is read: a file of any size could be compared for ever.
bool isSameContent(const engine::OpenFile& one, const engine::OpenFile& other) {
    std::uintmax_t offset = 0;
    return one.size() == other.size() && one.size() <= cProgressFile::kLargestRead &&
           engine::readPieces(one, [&](std::string_view piece) {
               const std::optional<std::string> others = other.readAt(offset, piece.size());
               offset += piece.size();
               return others == piece;
           });
}

struct sAside {
    bool is_kept = false;
    bool was_kept = false;  // by an earlier start, which was closed before it saved
    std::string name;
};

// A name that is the file itself keeps it, unread, before any copy is compared. Only a plain file
// counts as a copy kept before:
// a link or anything else at an aside name is passed over, neither compared through nor written
// through.
sAside keepAside(const engine::OpenFile& file, const std::string& path, const char* suffix,
                 bool may_copy) {
    engine::Files& files = engine::files();
    const auto open = [&](int n) {
        return files.open(asideName(path, suffix, n), engine::eLinks::None);
    };
    for (int n = 1; n <= kMostAsideNames; ++n) {
        const engine::Opened there = open(n);
        if (there.state == engine::eFileState::Missing) break;
        if (there.file && there.file->isSameFileAs(file)) {
            return {true, true, asideName(path, suffix, n)};
        }
    }
    for (int n = 1; n <= kMostAsideNames; ++n) {
        std::string name = asideName(path, suffix, n);
        const engine::Opened there = open(n);
        if (there.state == engine::eFileState::Missing) {
            const bool is_kept =
                files.addName(file, path, name) || (may_copy && files.writeCopy(file, name));
            return {is_kept, false, is_kept ? std::move(name) : std::string()};
        }
        if (there.file && isSameContent(*there.file, file)) return {true, true, std::move(name)};
    }
    return {};
}

struct sWords {
    const char* suffix;
    const char* kept;
    const char* not_kept;
};
constexpr sWords kAsRead{
    ".as-read", "; the file as it was is kept as ",
    "; it cannot be set aside, so it cannot be saved over and is left as it is"};
constexpr sWords kDamaged{".damaged", "; starting afresh, and keeping it as ",
                          "; starting afresh, but it cannot be set aside, so it cannot be saved "
                          "over and is left as it is"};

/// Says once why the file is kept aside, or that it cannot be. Gives whether it is, and so whether
/// it may be saved over.
bool keepAsideWithWord(const engine::OpenFile& file, const std::string& path, const sWords& words,
                       bool may_copy, const std::string& why) {
    const sAside aside = keepAside(file, path, words.suffix, may_copy);
    if (aside.was_kept) return true;
    engine::logWarning(path, ": ", why, aside.is_kept ? words.kept + aside.name : words.not_kept);
    return aside.is_kept;
}

// Something that is no file, such as a folder or a link out, holds no progress to lose: it is
// moved out of the save's way. Gives whether it was.
bool moveOutOfTheWay(const std::string& path) {
    engine::Files& files = engine::files();
    std::string aside;
    for (int n = 1; n <= kMostAsideNames && aside.empty(); ++n) {
        std::string name = asideName(path, kDamaged.suffix, n);
        if (files.open(name, engine::eLinks::None).state == engine::eFileState::Missing &&
            files.moveAside(path, name)) {
            aside = std::move(name);
        }
    }
    engine::logWarning(path, ": is not a file that the game may read; starting afresh, and ",
                       aside.empty() ? "it cannot be moved, so it cannot be saved over"
                                     : "keeping it as " + aside);
    return !aside.empty();
}

constexpr const char* kUnreadable = "cannot be read; the game plays without saving over it";

}  // namespace

bool cProgressFile::isDesignValue(std::string_view attribute) {
    const sValueRule* const rule = ruleFor(attribute);
    return rule && rule->kind == eValue::Design;
}

bool cProgressFile::save() const { return m_may_save && cXml::save(); }

std::unique_ptr<cProgressFile> cProgressFile::load(const sNeeds& level_needs,
                                                   const sReading& reading) {
    const std::unique_ptr<cXml> shipped = cXml::loadAsset(kName);
    auto progress = std::make_unique<cProgressFile>();
    const std::string path = progress->savedPath();
    const auto start_afresh = [&](bool may_save) {
        progress->document().reset(shipped->document());
        progress->setSourceName(kName);
        progress->m_may_save = may_save;
        return std::move(progress);
    };
    const engine::Opened opened = engine::files().open(path);
    switch (opened.state) {
        case engine::eFileState::Missing: return start_afresh(true);
        case engine::eFileState::File: break;
        case engine::eFileState::NotAFile: return start_afresh(moveOutOfTheWay(path));
        default: engine::logWarning(path, ": ", kUnreadable); return start_afresh(false);
    }
    const engine::OpenFile& file = *opened.file;
    if (file.size() > kLargestRead) {
        const std::string why = engine::concat("is too large to be read (", file.size(),
                                               " bytes, where the game writes some 30 kB)");
        // A whole copy of such a file would take no bounded time: only a second name keeps it.
        return start_afresh(keepAsideWithWord(file, path, kDamaged, false, why));
    }

    progress->setSourceName(path);
    cProgressSieve sieve(shipped->document(), kLongestValue, progress->document());
    // A piece that ends within the same part as the one before comes twice as large, so that a
    // part larger than a piece, such as one long value, is parsed again only a few times.
    const std::size_t first_piece = std::max<std::size_t>(reading.piece, 1);
    for (std::uintmax_t offset = 0, size = first_piece;;) {
        const std::optional<std::string> piece = file.readAt(offset, size);
        if (!piece) {
            engine::logWarning(path, ": ", kUnreadable);
            return start_afresh(false);
        }
        offset += piece->size();
        const bool is_last = piece->empty() || offset >= file.size();
        const std::size_t parts = sieve.parts();
        if (!sieve.take(*piece, is_last) || is_last) break;
        size =
            sieve.parts() == parts ? std::min<std::uintmax_t>(size * 2, kLargestRead) : first_piece;
    }
    const auto holds = [&](const char* element) {
        return !progress->document().first_element_by_path(element).empty();
    };
    constexpr std::array kSections{"main/PlayerBonus", "main/Worlds", "main/Setting",
                                   "main/Progress"};
    if (!sieve.fault().empty() || !std::ranges::all_of(kSections, holds)) {
        const std::string why =
            sieve.fault().empty() ? "lacks what the game keeps in it" : sieve.fault();
        return start_afresh(
            keepAsideWithWord(file, path, kDamaged, true, "is damaged (" + why + ")"));
    }

    pugi::xml_document kept;
    cProgressReader reader(*progress, level_needs);
    reader.read(progress->document(), shipped->document(), kept);
    reader.checkAcrossFields(progress->getElement("main"), kept.child("main"));
    progress->reportWithheldWarnings();
    progress->document().reset(kept);
    // The save of a file far larger than the game writes leaves out much, whatever it was.
    const bool is_far_larger = file.size() > reading.far_larger;
    if (sieve.heldMore() || reader.heldMore() || is_far_larger) {
        const std::string why =
            is_far_larger
                ? engine::concat("is far larger than the game writes (", file.size(),
                                 " bytes); only what the game knows is read from it")
                : std::string("holds what the game does not know, which it leaves out from now on");
        progress->m_may_save = keepAsideWithWord(file, path, kAsRead, true, why);
    }
    const std::string text = progress->text();
    if (text.size() != file.size() || file.readAt(0, text.size()) != text) progress->save();
    return progress;
}
