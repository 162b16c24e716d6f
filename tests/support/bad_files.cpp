#include "support/bad_files.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>
#include <stdexcept>

#include "flow/level.h"
#include "framework/profile.h"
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

/// The file and the place of each level, in the order of the records.
std::string mapLayout(const std::string& progress) {
    pugi::xml_document document;
    document.load_buffer(progress.data(), progress.size());
    std::string layout;
    for (const pugi::xpath_node& found : document.select_nodes("main/Progress/*/node()")) {
        layout += found.node().name();
        for (const char* name : {"levelpath", "Pos"})
            layout += found.node().attribute(name).value();
    }
    return layout;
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
    std::srand(1);
    GameHost game;
    const std::string one_move = wonLevel().xml();
    for (int level = 0; level < kLevelCount; ++level)
        game.files.setAsset(levelPath(level), one_move);
    game.files.setSaved("datag4.xml", content);
    game.start();
    if (!isXml(content)) {
        requireWarningAbout(game, "datag4.xml");
        if (game.files.saved("datag4.xml.damaged") != content) {
            throw std::runtime_error("the damaged progress was not kept");
        }
    }
    // The progress says where the levels are, and one that it sends astray cannot be reached.
    const std::string shipped = game.files.asset("xml/datag4.xml").value();
    const bool has_own_map =
        mapLayout(game.files.saved("datag4.xml").value_or(shipped)) != mapLayout(shipped);
    try {
        findWayToLevel(game);
        playSomeTurns(game);
        findWayToLevel(game);
    } catch (const std::runtime_error&) {
        if (!has_own_map) throw;
    }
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
