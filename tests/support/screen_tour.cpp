/*
 * Builds the list of stops and takes a game to one of them. A stop is put together from small
 * steps, functions that act on a host: some edit the saved files before the start, others tap
 * through the running game. The tour joins the stops of the map, rewards, shop, levels and help,
 * then adds copies of some in which the device turns. Reaching a stop prepares, starts, walks and
 * checks the landmark. The sight of the scene is written as text, so that a repeat check can
 * compare one stop with the last.
 */
#include "support/screen_tour.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "flow/level.h"
#include "framework/localize.h"
#include "meta/buy_gold_menu.h"
#include "support/board_play.h"

namespace {

using Step = std::function<void(GameHost&)>;
using Tour = std::vector<TourStop>;

constexpr int kLevel = 25;  // far enough for the bar to show all its buttons
// Button names count from one and levels from zero, so level 25 has the button "level_26".
constexpr const char* kLevelButton = "level_26";
constexpr float kStep = cPicture::kLongestStep;
constexpr float kHandFlightTime = 1.2F;
constexpr float kLongestWalk = 20;

void stay(GameHost&) {}

Step all(std::vector<Step> steps) {
    // The steps are copied into the new step, so it can be kept after the list it was made from is
    // gone. They run in the order given, and an exception from one skips the rest.
    return [=](GameHost& game) {
        for (const Step& step : steps) step(game);
    };
}

Step having(const char* attribute, long long value) {
    return [=](GameHost& game) { game.setProgress(attribute, value); };
}

Step at(int level) {
    return [=](GameHost& game) { game.setCampaignAt(level); };
}

Step waiting(float seconds) {
    return [=](GameHost& game) { game.run(seconds, kStep); };
}

Step tapping(std::vector<const char*> names) {
    return [=](GameHost& game) {
        for (const char* name : names) game.tap(name);
    };
}

Step onMap(std::vector<const char*> taps = {}) {
    return all({tapping({"StartSinglePlayer"}), waiting(2), tapping(std::move(taps))});
}

Step inLevel(int level, std::vector<const char*> taps = {}) {
    return all({[=](GameHost& game) { enterLevel(game, level, kStep); }, tapping(std::move(taps))});
}

Step laying(const DrawnLevel& level) {
    // The level is laid in the place of kLevel, so the walk has to go to that level to show it.
    return [=](GameHost& game) { layLevel(game, level, kLevel); };
}

/// `kind` is "Sunduk" or "Fortune".
Step levelReward(const std::string& kind) {
    return [=](GameHost& game) {
        // For "Sunduk" this sets Sunduk_enable to 1 and Sunduk_open to 0 in the record of kLevel,
        // so the walk must press that level's button to meet the reward.
        game.setRecord(kLevel, (kind + "_enable").c_str(), "1");
        game.setRecord(kLevel, (kind + "_open").c_str(), "0");
    };
}

Step marketThat(const char* answer) {
    return [=](GameHost& game) { game.device.variables["MORVANE_MARKET"] = answer; };
}

Step finishedWorld(int world, int missing_stars) {
    return [=](GameHost& game) {
        // World 0 puts the campaign at level kLevelsPerWorld, the first one after that world.
        // World and OpenWorld are written afterwards, so that their values stand whatever the
        // campaign setter wrote.
        game.setCampaignAt((world + 1) * kLevelsPerWorld);
        game.setProgress("World", world);
        game.setProgress("OpenWorld", world);
        // The stars asked for are three a level, plus the missing ones. With 0 missing, three
        // stars on every level of one world are just enough; with 12 missing, they fall 12 short.
        game.setProgress(engine::concat("need_open_world_", world + 1).c_str(),
                         3 * kLevelsPerWorld + missing_stars);
    };
}

Tour mapStops() {
    const Step to_portal = onMap({"StarButton"});
    // The fields are the name, the landmark, the preparation, the walk and, if given, the settle
    // time. The curtain has a settle time of 0, because it is a passing screen that could be gone
    // after the usual 1.2 seconds.
    return {
        {"title", "StartSinglePlayer", stay, stay},
        {"languages", "Eng", stay, tapping({"ButtonFlag"})},
        {"curtain", "txt_load", stay, tapping({"StartSinglePlayer"}), 0},
        {"map_1", kLevelButton, stay, onMap()},
        {"map_2", "level_11", at(50), onMap()},
        {"map_3", "level_21", all({at(100), having("Life", 2)}), onMap()},
        {"side_options", "ico_exit", stay, onMap({"Podlojka_options"})},
        {"side_levels", "ruler_marker", stay, onMap({"Podlojka_map"})},
        {"start", "level_numbers", stay, onMap({kLevelButton})},
        {"start_bonuses", "level_numbers", laying({"0 1 2 3 4 5 6 / w b ."}),
         onMap({kLevelButton})},
        {"start_again", "level_numbers", stay, onMap({"level_25"})},
        {"portal_shut", "txt_teleport_no_level", at(39), to_portal},
        {"portal_stars", "txt_teleport_no_stars_count", finishedWorld(0, 12), to_portal},
        {"portal_ready", "txt_teleport_ready", finishedWorld(0, 0), to_portal},
        {"portal_end", "txt_teleport_end_game", finishedWorld(2, 0), to_portal},
    };
}

Tour rewardStops() {
    const Step rich = having("TotalPoints", 160000);
    // Reaching a stop first marks the wheel's help as seen, with HelpFortune at 1. The preparation
    // runs later, so the 0 here wins.
    const Step new_to_wheel = all({rich, having("HelpFortune", 0)});
    // Level 16 takes the place of the usual campaign level, which is why these walks press
    // "level_17".
    const Step invited = all({at(16), having("LikeMenuLastLevel", 0)});
    // Stops that share a walk differ in their preparation: the daily chest and the later one press
    // the same button, as do the wheel and the one that is too dear.
    return {
        {"chest", "youchois_txt", levelReward("Sunduk"), onMap({kLevelButton})},
        {"chest_open", "bonus_up", levelReward("Sunduk"),
         all({onMap({kLevelButton, "sunduk_two"}), waiting(2)})},
        {"chest_daily", "sunduk_one", having("TimeWaitDayBonus", 1), onMap({"SundukButton"})},
        {"chest_later", "time_txt", stay, onMap({"SundukButton"})},
        {"wheel", "Spin", rich, onMap({"FortuneButton"})},
        {"wheel_too_dear", "help_line1_txt", stay, onMap({"FortuneButton"})},
        {"wheel_free", "Spin", levelReward("Fortune"), onMap({kLevelButton})},
        {"wheel_stopped", "Koleso", rich,
         all({onMap({"FortuneButton", "Spin"}), waiting(1), tapping({"Spin"}), waiting(2)})},
        {"wheel_hint", "FortuneButton", new_to_wheel, onMap({kLevelButton})},
        {"wheel_lesson", "Spin>HelpHand", new_to_wheel, onMap({kLevelButton, "FortuneButton"})},
        {"invitation", "line1_txt", invited, onMap({"level_17"})},
        {"invitation_thanks", "line1_thanks_txt", invited, onMap({"level_17", "Facebook"})},
    };
}

Tour shopStops() {
    const Step buying = onMap({"GoldButton", "button_buy_two"});
    const auto out_of = [](const char* name, const char* stock, const char* button) {
        // With none of the bonus in stock, pressing its button in a level leads to the offer to
        // buy it. The three stops share a landmark, so the landmark alone does not tell which
        // bonus is on offer.
        return TourStop{name, "button_buy_bonus", having(stock, 0), inLevel(kLevel, {button})};
    };
    const auto in_shop = [](void (*show)(cBuyGoldMenu&)) {
        // The shop is asked to show its page directly, without a tap. It is looked up when the
        // step runs, after the walk to the map, and not when the tour is built, as no game is
        // running then.
        return all({onMap(), [=](GameHost&) { show(*cLevel::getInstance()->m_shop); }});
    };
    return {
        {"shop", "button_buy_one", stay, onMap({"GoldButton"})},
        {"shop_offer", "button_buy_off", stay,
         in_shop([](cBuyGoldMenu& shop) { shop.ShowBuyOffMenu(); })},
        {"shop_wait", "back_wait", marketThat("silent"), buying},
        {"shop_success", "button_success_exit", stay, buying},
        {"shop_cancelled", "button_cancell_exit", marketThat("cancel"), buying},
        out_of("shop_sleep", "count_sleep", "button_sleep"),
        out_of("shop_lightning", "count_molnia", "button_molnia"),
        out_of("shop_plus", "count_plusodin", "button_plusodin"),
        {"shop_lives", "bonus_heart", having("Life", 1),
         in_shop([](cBuyGoldMenu& shop) { shop.ShowBuyBonusMenu(eBuyBonusHeart); })},
        {"no_lives", "LifefromGold", having("Life", 0), onMap({kLevelButton})},
        {"no_lives_page", "LifefromTwitter", all({having("Life", 0), having("Facebook", 0)}),
         onMap({kLevelButton})},
    };
}

Tour levelStops() {
    const auto goals = [](const char* name, std::vector<sWinTypeList> targets) {
        // The drawing is the same for every set of goals; only the targets change. Pressing Play
        // in the start dialog then brings up the goals.
        const DrawnLevel level{"* * * / g bK F / w b .", std::move(targets)};
        return TourStop{name, "ramka", laying(level),
                        onMap({kLevelButton, "xml/prestartmenu.xml>Play"})};
    };
    const Step one_move = [](GameHost& game) {
        playToNextTurn(game, kStep);
        // The list of moves is read once the player's turn has come. Its first move is taken, and
        // an empty list throws instead of passing unnoticed.
        makeMove(game, legalMoves().at(0));
    };
    const Step to_end =
        all({inLevel(kLevel), [](GameHost& game) { playToEnd(game, kStep); }, waiting(3)});
    // The three results share one walk, and the level laid beforehand decides which of them comes.
    // The completed level settles for 0.5 seconds only, as its text shows before the result does.
    return {
        goals("goals_1", {{eWinShare, 55}, {eWinPoints, 1500}, {eWinGreenLines}, {eWinKings}}),
        goals("goals_2", {{eWinAlways}, {eWinStatues}, {eWinStars}}),
        {"level_world_1", "button_sleep", stay, inLevel(kLevel)},
        {"level_world_2", "button_sleep", at(70), inLevel(70)},
        {"level_world_3", "button_sleep", at(110), inLevel(110)},
        {"goals_again", "ramka", laying({"w b .", std::vector<sWinTypeList>{{eWinShare, 55}}}),
         inLevel(kLevel, {"Share"})},
        {"level_menu", "button_exit", stay, inLevel(kLevel, {"menu"})},
        {"level_sleep", "NumberSleep", stay, all({inLevel(kLevel, {"button_sleep"}), one_move})},
        {"level_leave", "GotoMainButton", stay, inLevel(kLevel, {"menu", "button_exit"})},
        {"level_complete", "Level_completed_txt", laying(wonLevel()),
         all({inLevel(kLevel), one_move}), 0.5F},
        {"result_won", "NextButton", laying(wonLevel()), to_end},
        {"result_second_chance", "Buy", laying(narrowlyLostLevel()), to_end},
        {"result_lost", "RestartButton", laying(lostLevel()), to_end},
    };
}

pugi::xml_document readAsset(const std::string& name) {
    pugi::xml_document document;
    // The document keeps its own copy of the text, so the string may go at the end of this line.
    // An asset that is not there throws here.
    document.load_string(FakeFiles().asset(name).value().c_str());
    return document;
}

/// Moves on through the pages as the player does: presses a page's button, else taps where the
/// hand points.
Step throughTutorial(std::size_t pages) {
    static constexpr const char* kPageButton = "xml/helphandmenu.xml>Play";
    return [=](GameHost& game) {
        // The count is of pages to leave behind: 0 stays on the first page, and 2 ends on the
        // third.
        for (std::size_t page = 0; page < pages; ++page) {
            // The hand has to come to rest before its place is read, or the tap would land on a
            // cell along its way.
            game.run(kHandFlightTime, kStep);
            if (game.sees(kPageButton)) {
                game.tap(kPageButton);
            } else {
                game.tapAt(cellUnderHand(*game.findPicture("HelpHand")));
            }
            // The press or tap may set the board moving, so the next page is looked for when the
            // player's turn has come again.
            playToNextTurn(game, kStep);
        }
    };
}

/// Each page on the level that shows it.
Tour helpStops() {
    const pugi::xml_document help = readAsset("xml/helphandmenu.xml");
    // These nodes belong to the document above, which therefore has to live as long as the loop
    // uses them.
    const pugi::xpath_node_set pages = help.select_nodes("main/HelpMenu/*");
    Tour stops;
    for (int level = 0; level < kLevelCount; ++level) {
        const pugi::xml_document file = readAsset(levelPath(level));
        const pugi::xpath_node_set entries = file.select_nodes("Board/HelpHand/Item/@Type");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The type is an index from zero into the help pages, in file order: type 2 is the
            // third page.
            const pugi::xml_node page = pages[entries[i].attribute().as_uint()].node();
            // The item at index i is reached by passing the i pages before it. The level replaces
            // the usual campaign level, since preparation comes after it is set.
            TourStop stop{engine::concat("help_", page.name()), "big_name_txt", at(level),
                          all({inLevel(level), throughTutorial(i)})};
            // Every page has a title, so only its words tell the page from the one before.
            stop.words = page.child("big_name_txt").attribute("Id_localize").as_int();
            stops.push_back(std::move(stop));
        }
    }
    return stops;
}

/// Each screen that may be open when the device turns, once.
Tour turnedStops(const Tour& tour) {
    static constexpr const char* kScreens[] = {
        "languages",
        "side_options",
        "side_levels",
        "start",
        "chest",
        "wheel",
        "wheel_stopped",
        "portal_ready",
        "invitation",
        "shop",
        "shop_wait",
        "shop_sleep",
        "no_lives",
        "goals_1",
        "goals_again",
        "level_menu",
        "level_leave",
        "result_won",
        "result_second_chance",
        "result_lost",
        "level_complete",
        "help_select",
        "help_eggs",
    };
    Tour turned;
    for (const char* screen : kScreens) {
        // Every name in the list must belong to a stop of the tour, as the result of the search is
        // used directly. Help stops are named after their pages, and a page shown on several
        // levels gives several stops of one name, of which the first is taken.
        TourStop stop = *std::ranges::find(tour, std::string_view(screen), &TourStop::name);
        stop.name += "_turned";
        stop.turned_while_open = true;
        turned.push_back(std::move(stop));
    }
    return turned;
}

/// `owner` is the name of the nearest named node around it.
void describe(engine::Node& node, std::string_view owner, std::ostream& out) {
    // A hidden node hides what is under it, so its children are left out too.
    if (!node.isVisible()) return;
    if (!node.name().empty()) owner = node.name();
    const auto* const picture = dynamic_cast<const cPicture*>(node.parent());
    // Only the sprite of a playing picture is skipped, since its frame depends on the moment. Its
    // children are still described.
    const bool animates = picture && picture->isPlaying() && &picture->sprite() == &node;
    const auto* const sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto* const label = dynamic_cast<const engine::Label*>(&node);
    if ((sprite && sprite->texture() && !animates) || label) {
        // The middle is taken through all the parents' transforms and rounded, so shifts too small
        // to change the whole number do not count. A 64 by 64 sprite with its corner at 88, 308,
        // neither scaled nor turned, is written at 120 340.
        const Vec2 middle = node.transformToScene().apply(node.size().half());
        out << owner << " at " << std::lround(middle.x) << ' ' << std::lround(middle.y);
        if (sprite) {
            const Rect part = sprite->textureRect();
            out << " shows " << part.x << ' ' << part.y << ' ' << part.width << ' ' << part.height;
        }
        if (label) out << " reads " << label->text();
        out << " at opacity " << static_cast<int>(node.opacity()) << '\n';
    }
    // Children are written in their order in the tree, so a change of order alone also changes the
    // sight.
    for (const auto& child : node.children()) describe(*child, owner, out);
}

std::string wordsOf(int id) {
    sGameLangLib record;
    // The words come in the language now in use, so this is called while the game of the stop is
    // running.
    cLocalize::getInstance()->getNewString(record, id);
    return record.text;
}

}  // namespace

void TourStop::reach(GameHost& game, std::string_view language, Held held) const {
    game.setCampaignAt(kLevel);
    game.setProgress("Lang", cLocalize::slotOfLanguage(language));
    game.setProgress("Gold", 120);
    game.setProgress("HelpFortune", 1);
    // The usual values are written first, so that the stop can override them, and all of it comes
    // before the start, when the game reads its files.
    prepare(game);
    game.start();
    const Held landscape = Held::Upright;
    // Without a turn the device is held as asked. With one, a stop asked for in Upright is opened
    // in Left, and any other is opened in Upright.
    game.hold(!turned_while_open ? held : held == landscape ? Held::Left : landscape);
    walk(game);
    const auto has_arrived = [&] {
        return game.sees(landmark) && (!words || game.textOf(landmark) == wordsOf(*words));
    };
    const auto fail = [&](const char* what) {
        // Both branches throw, so this never returns. The first names a landmark that is missing,
        // the second one whose words are wrong.
        if (!game.sees(landmark)) throw std::runtime_error(engine::concat(name, what, landmark));
        throw std::runtime_error(engine::concat(name, " shows \"", game.textOf(landmark), "\" in ",
                                                landmark, " where it should show \"",
                                                wordsOf(*words), '"'));
    };
    // Running out of time is not reported here. The check after settling covers that, and also a
    // landmark that came and went again.
    game.runUntil(has_arrived, kLongestWalk, kStep);
    game.run(settle_time, kStep);
    if (!has_arrived()) fail(" shows no ");
    if (!turned_while_open) return;
    // The turn ends in the way of holding that was asked for, so the finished stop can be compared
    // with others of the same view.
    game.hold(held);
    if (!has_arrived()) fail(" loses ");
}

Vec2 cellUnderHand(const cPicture& hand) {
    static constexpr Vec2 kHandAboveCell{0, 50};
    const engine::Node& sprite = hand.sprite();
    // The offset turns with the hand. A sprite at 200, 150 points at 200, 100 when upright, and at
    // 200, 200 when turned by half a circle, in its parent's coordinates before they are taken to
    // the scene.
    const engine::Affine turn = engine::Affine::place({}, sprite.rotation(), {1, 1});
    return sprite.parent()->transformToScene().apply(sprite.position() -
                                                     turn.applyToDirection(kHandAboveCell));
}

std::string sightOf(engine::Node& scene) {
    std::ostringstream sight;
    describe(scene, "", sight);
    return sight.str();
}

void RepeatCheck::see(const std::string& stop, const std::string& view, std::string sight) {
    const auto last = m_last.find(view);
    // Only the last stop of the view is compared, so two equal sights with another between them
    // pass. When this throws, the earlier record stays.
    if (last != m_last.end() && last->second.sight == sight) {
        throw std::runtime_error(engine::concat(stop, " shows in ", view, " what ",
                                                last->second.stop, " showed before it"));
    }
    m_last[view] = {stop, std::move(sight)};
}

std::vector<TourStop> screenTour() {
    Tour tour;
    for (const Tour& leg : {mapStops(), rewardStops(), shopStops(), levelStops(), helpStops()}) {
        tour.insert(tour.end(), leg.begin(), leg.end());
    }
    // The copies are picked from the finished list, so this has to follow the loop. They are put
    // in a list of their own first, as the tour must not grow while it is being searched.
    const Tour turned = turnedStops(tour);
    tour.insert(tour.end(), turned.begin(), turned.end());
    return tour;
}

std::shared_ptr<engine::Texture> KeptGraphics::loadTexture(const std::string& path) {
    // The lookup makes an empty entry for a new path. If loading throws or gives nothing, the
    // entry stays empty and the next call tries again.
    auto& texture = m_textures[path];
    if (!texture) texture = m_source.loadTexture(path);
    return texture;
}

std::shared_ptr<engine::Font> KeptGraphics::loadFont(const std::string& path, float size) {
    // The size is part of the key: one font file asked for at 20 and at 24 is loaded twice and
    // kept as two fonts.
    auto& font = m_fonts[{path, size}];
    if (!font) font = m_source.loadFont(path, size);
    return font;
}
