#include "support/bad_files.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>

#include "board/board.h"
#include "flow/level.h"
#include "framework/localize.h"
#include "framework/profile.h"
#include "framework/progress_file.h"
#include "framework/xml.h"
#include "support/navigator.h"
#include "support/players.h"

namespace {

constexpr int kMostTurns = 12;

void requireWarningAbout(const GameHost& game, const std::string& file) {
    const auto names_it = [&](const std::string& line) { return line.find(file) != line.npos; };
    if (std::ranges::none_of(game.warnings, names_it)) {
        throw std::runtime_error("no warning names " + file);
    }
}

bool isXml(const std::string& content) {
    return pugi::xml_document().load_buffer(content.data(), content.size());
}

void require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error(what);
}

std::optional<long long> plainNumber(std::string_view text) {
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The highest value that a number of the progress may hold, or none for one that is no number.
std::optional<long long> highestOf(std::string_view name, const pugi::xml_node& player) {
    if (name == "star_count") return 3;
    for (const char* flag :
         {"status", "Sunduk_enable", "Sunduk_open", "Fortune_enable", "Fortune_open"}) {
        if (name == flag) return 1;
    }
    const long long level = player.attribute("Level").as_llong();
    if (name == "Level") return kLevelCount;
    if (name == "OpenWorld") return std::min(level / kLevelsPerWorld, kWorldCount - 1LL);
    if (name == "World") return player.attribute("OpenWorld").as_llong();
    for (const char* other :
         {"ver", "UniqueId", "levelpath", "PlayMusic", "PlaySound", "Pos", "FistRun", "Lang"}) {
        if (name == other) return std::nullopt;
    }
    return LLONG_MAX;
}

// Element by element and value by value: what the shipped file holds, and nothing else.
void requireShape(pugi::xml_node loaded, pugi::xml_node shipped, pugi::xml_node player) {
    const std::string where = loaded.path();
    require(std::distance(loaded.attributes_begin(), loaded.attributes_end()) ==
                std::distance(shipped.attributes_begin(), shipped.attributes_end()),
            where + " holds other values than the shipped file");
    for (const pugi::xml_attribute design : shipped.attributes()) {
        const std::string_view name = design.name();
        const std::string value = loaded.attribute(design.name()).value();
        const std::string field = where + ' ' + std::string(name) + "=\"" + value + '"';
        require(!loaded.attribute(design.name()).empty(), where + " has no " + std::string(name));
        require(value.size() <= 256, field + " is too long");
        if (cProgressFile::isDesignValue(name))
            require(value == design.value(), field + " is not the shipped one");
        if (name == "levelpath" && value != design.value()) {
            require(cXml::holds(value, cBoard::kLevelNeeds), field + " names no level");
        }
        if (name == "FistRun") require(value == "0", field + ": the first run was not handled");
        if (name == "Lang")
            require(cLocalize::isLanguage(std::atoi(value.c_str())) && plainNumber(value),
                    field + " names no language");
        if (name == "PlayMusic" || name == "PlaySound") {
            require(value == "true" || value == "false", field + " is neither true nor false");
        }
        if (const std::optional<long long> highest = highestOf(name, player)) {
            const std::optional<long long> number = plainNumber(value);
            require(number && *number >= 0 && *number <= *highest, field + " is out of range");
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
        require(!own.empty(), where + " has no <" + child.name() + '>');
        requireShape(own, child, player);
    }
    require(elements == shipped_elements, where + " holds other elements than the shipped file");
}

// A saved copy that was loaded and saved once loads again as it was, without a word.
void requireSoundProgress(GameHost& game) {
    const cXml& progress = *cLevel::getInstance()->m_progress;
    const std::string shipped_text = game.files.asset("xml/datag4.xml").value();
    pugi::xml_document shipped;
    shipped.load_buffer(shipped_text.data(), shipped_text.size());
    const pugi::xml_node loaded = progress.getElement("main");
    requireShape(loaded, shipped.child("main"), loaded.child("PlayerBonus"));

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

namespace {

void prepareGame(GameHost& game, const std::string& content) {
    const std::string one_move = wonLevel().xml();
    for (int level = 0; level < kLevelCount; ++level)
        game.files.setAsset(levelPath(level), one_move);
    game.files.setSaved("datag4.xml", content);
}

bool saysDamaged(const GameHost& game) {
    return std::ranges::any_of(game.warnings, [](const std::string& line) {
        return line.find("datag4.xml: is damaged") != line.npos;
    });
}

struct sLoaded {
    bool is_damaged = false;
    std::string text;
};

// Loaded alone, as the game reads it at its start, before the first run is handled.
sLoaded loadAlone(const std::string& content, const cProgressFile::sReading& reading) {
    GameHost game;
    prepareGame(game, content);
    game.launchEmptyScene();
    const std::string text = cProgressFile::load(cBoard::kLevelNeeds, reading)->text();
    return {saysDamaged(game), text};
}

// Read in small pieces, and taken for a file far larger than the game writes: it is then kept
// aside whole, unless it is damaged.
void requireAlikeAsALargeFile(const std::string& content) {
    const sLoaded as_small = loadAlone(content, {});
    GameHost game;
    prepareGame(game, content);
    game.launchEmptyScene();
    const std::unique_ptr<cProgressFile> progress =
        cProgressFile::load(cBoard::kLevelNeeds, {1 + content.size() % 61, 0});
    const bool is_damaged = saysDamaged(game);
    if (!is_damaged) {
        require(game.files.saved("datag4.xml.as-read") == content,
                "read as a large file, it is not kept aside whole");
    }
    require(as_small.is_damaged == is_damaged, "read as a large file, it is damaged otherwise");
    require(is_damaged || as_small.text == progress->text(),
            "read as a large file, it loads otherwise");
}

}  // namespace

void playWithProgressFile(const std::string& content) {
    requireAlikeAsALargeFile(content);
    std::srand(1);
    GameHost game;
    prepareGame(game, content);
    game.start();
    const bool is_damaged = saysDamaged(game);
    if (!isXml(content)) require(is_damaged, "what is no XML is not called damaged");
    if (is_damaged) {
        require(game.files.saved("datag4.xml.damaged") == content,
                "the damaged progress was not kept");
    }
    requireSoundProgress(game);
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
