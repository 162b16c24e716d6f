#include "framework/profile.h"

#include <algorithm>
#include <climits>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/localize.h"
#include "framework/picture.h"

namespace {

// Far beyond any honest value, and small enough that sums and differences cannot overflow.
constexpr int kLargestTally = 1'000'000;
constexpr std::int64_t kLatestTime = std::int64_t{1} << 40;
// Read once the newest level is known: a world beyond it would show only locked levels.
constexpr int kBoundByLevel = -1;

struct sNumberField {
    const char* name;
    int cProfile::*member;
    int highest;
    bool is_saved = true;
};

constexpr std::array kPlayerFields{
    sNumberField{"Gold", &cProfile::Gold, INT_MAX},
    sNumberField{"Life", &cProfile::Life, INT_MAX},
    sNumberField{"World", &cProfile::World, kBoundByLevel},
    sNumberField{"OpenWorld", &cProfile::OpenWorld, kBoundByLevel},
    sNumberField{"Level", &cProfile::Level, kLevelCount},
    sNumberField{"LikeMenuClk", &cProfile::LikeMenuClk, kLargestTally},
    sNumberField{"LikeMenuLastLevel", &cProfile::LikeMenuLastLevel, kLargestTally},
    sNumberField{"OffMenuLastLevel", &cProfile::OffMenuLastLevel, kLargestTally},
    sNumberField{"HelpFortune", &cProfile::HelpFortune, INT_MAX},
    sNumberField{"TotalPoints", &cProfile::TotalPoints, INT_MAX},
    sNumberField{"open_bonus_sleep", &cProfile::open_bonus_sleep, INT_MAX, false},
    sNumberField{"open_bonus_molnia", &cProfile::open_bonus_molnia, INT_MAX, false},
    sNumberField{"open_bonus_plusodin", &cProfile::open_bonus_plusodin, INT_MAX, false},
    sNumberField{"count_sleep", &cProfile::count_sleep, INT_MAX},
    sNumberField{"count_molnia", &cProfile::count_molnia, INT_MAX},
    sNumberField{"count_plusodin", &cProfile::count_plusodin, INT_MAX},
    sNumberField{"Facebook", &cProfile::Facebook, INT_MAX},
    sNumberField{"Twitter", &cProfile::Twitter, INT_MAX},
};

constexpr std::array kReportedLevels{10, 20, 35, 41, 50, 70, 80, 110};

bool isPlainWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The parser would take "1e30" as 1 and "0x2" as 2, and "abc" as 0 without a word, so anything
// but a plain decimal number reads as an absent value does, with a warning.
long long readWholeNumber(const cXmlNode& element, const std::string& name) {
    const pugi::xml_attribute attribute = element.getXmlNode().attribute(name.c_str());
    if (!attribute) return 0;
    if (!isPlainWholeNumber(attribute.value())) {
        element.warn("has a " + name + " that is not a whole number; taking 0");
        return 0;
    }
    return attribute.as_llong();
}

template <class Number>
Number readInRange(const cXmlNode& element, const std::string& name, Number highest) {
    const long long value = readWholeNumber(element, name);
    if (value < 0 || value > highest) element.warn("has " + name + " out of range");
    return static_cast<Number>(std::clamp<long long>(value, 0, highest));
}

int readInt(const cXmlNode& element, const std::string& name) {
    return static_cast<int>(
        std::clamp<long long>(readWholeNumber(element, name), INT_MIN, INT_MAX));
}

std::string starsAttribute(int world) { return engine::concat("count_star_world_", world + 1); }

// From the device's randomness, since the game's generator is never seeded: its first draws are
// the same for every player, and the draws of the game must stay as they are.
char randomIdCharacter() {
    const auto draw = static_cast<int>(engine::device().randomNumber() % 50);
    if (draw < 10) return static_cast<char>('0' + draw);
    return draw <= 25 ? '7' : 'f';
}

// A level's file lies in the levels' folder, or in the same place in the writable folder.
bool isInLevelsFolder(std::string_view path) {
    constexpr std::string_view kFolder = "levels/";
    if (!path.starts_with(kFolder)) return false;
    for (std::string_view rest = path; !rest.empty();) {
        const std::size_t slash = rest.find('/');
        if (rest.substr(0, slash) == "..") return false;
        rest.remove_prefix(slash == rest.npos ? rest.size() : slash + 1);
    }
    return true;
}

constexpr std::array kShippedPlayerValues{"open_bonus_sleep", "open_bonus_molnia",
                                          "open_bonus_plusodin"};
constexpr std::array kShippedWorldValues{"need_open_world_1", "need_open_world_2",
                                         "need_open_world_3", "need_open_world_4"};
constexpr std::array kShippedLevelValues{"Pos", "Sunduk_max_bonus", "Fortune_max_bonus"};

template <std::size_t kCount>
void takeShipped(pugi::xml_node shipped, pugi::xml_node own,
                 const std::array<const char*, kCount>& names) {
    for (const char* const name : names) {
        const pugi::xml_attribute value = shipped.attribute(name);
        if (value) own.attribute(name).set_value(value.value());
    }
}

// What the game reads but never writes belongs to its design, not to the player: the levels that
// open a bonus, the stars that open a world, the places of the levels and the sizes of their chests
// and wheels. A copy saved before the design changed, or a damaged one, would otherwise keep the
// old values, and a world could ask for stars that no player can have. A level's path that leads
// out of the levels' folder gives way to the shipped one.
void takeShippedDesign(const cXml& from, const cXml& progress) {
    const pugi::xml_node shipped = from.getElement("main");
    const pugi::xml_node own = progress.getElement("main");
    takeShipped(shipped.child("PlayerBonus"), own.child("PlayerBonus"), kShippedPlayerValues);
    takeShipped(shipped.child("Worlds"), own.child("Worlds"), kShippedWorldValues);
    for (const pugi::xml_node world : own.child("Progress").children()) {
        for (const pugi::xml_node level : world.children()) {
            const pugi::xml_node design =
                shipped.child("Progress").child(world.name()).child(level.name());
            takeShipped(design, level, kShippedLevelValues);
            pugi::xml_attribute path = level.attribute("levelpath");
            if (path && !isInLevelsFolder(path.value())) {
                cXmlNode(level, &progress).warn("has a levelpath outside the levels' folder");
                path.set_value(design.attribute("levelpath").value());
            }
        }
    }
}

}  // namespace

std::unique_ptr<cXml> cProfile::loadProgressDocument() {
    constexpr const char* kName = "xml/datag4.xml";
    std::unique_ptr<cXml> progress = cXml::loadOrRestore(
        kName, {"main/PlayerBonus", "main/Worlds", "main/Setting", "main/Progress"});
    const std::unique_ptr<cXml> shipped = cXml::loadAsset(kName);
    progress->keepShapeOf(*shipped);
    takeShippedDesign(*shipped, *progress);
    return progress;
}

bool cProfile::isShippedValue(std::string_view attribute) {
    const auto named = [attribute](const char* name) { return attribute == name; };
    return std::ranges::any_of(kShippedPlayerValues, named) ||
           std::ranges::any_of(kShippedWorldValues, named) ||
           std::ranges::any_of(kShippedLevelValues, named);
}

cProfile::cProfile()
    : m_player_def(addChild(cPicture::create())), m_player_ico(addChild(cPicture::create())) {
    m_player_def->hidePicture();
    m_player_ico->hidePicture();
    SendStatisticAction("Users", "CreateID", "success", 5);
}

void cProfile::loadProgress(cXml* document) {
    m_progress = document;
    const cXmlNode root = document->getNode("main");

    const cXmlNode player = root.getElem("PlayerBonus");
    for (const sNumberField& field : kPlayerFields) {
        if (field.highest == kBoundByLevel) continue;
        this->*field.member = readInRange(player, field.name, field.highest);
    }
    OpenWorld =
        readInRange(player, "OpenWorld", std::min(Level / kLevelsPerWorld, kWorldCount - 1));
    World = readInRange(player, "World", OpenWorld);
    TimeWait = readInRange(player, "TimeWait", kLatestTime);
    TimeWaitDayBonus = readInRange(player, "TimeWaitDayBonus", kLatestTime);
    PlayMusic = player.get<bool>("PlayMusic");
    PlaySound = player.get<bool>("PlaySound");

    const cXmlNode worlds = root.getElem("Worlds");
    for (int world = 0; world < kWorldSlots; ++world) {
        count_star_world[world] = readInRange(worlds, starsAttribute(world), kLargestTally);
        need_open_world[world] =
            readInRange(worlds, engine::concat("need_open_world_", world + 1), kLargestTally);
    }

    const cXmlNode settings = root.getElem("Setting");
    ver = settings.get<int>("ver");
    m_ver_text = settings.get<std::string>("ver");
    FistRun = readInt(settings, "FistRun");
    UniqueId = settings.get<std::string>("UniqueId");
    Lang = readInt(settings, "Lang");
    // A slot without a language would blank every word of the game.
    if (!cLocalize::isLanguage(Lang)) {
        settings.warn(
            engine::concat("has Lang ", Lang, ", which names no language; taking English"));
        Lang = cLocalize::kEnglish;
    }
}

// Only attributes that the document already holds are written.
void cProfile::saveProgress() {
    if (!m_progress) return;
    const pugi::xml_node root = m_progress->getElement("main");

    const pugi::xml_node player = root.child("PlayerBonus");
    for (const sNumberField& field : kPlayerFields) {
        if (field.is_saved) player.attribute(field.name).set_value(this->*field.member);
    }
    player.attribute("TimeWait").set_value(TimeWait);
    player.attribute("TimeWaitDayBonus").set_value(TimeWaitDayBonus);
    player.attribute("PlayMusic").set_value(PlayMusic);
    player.attribute("PlaySound").set_value(PlaySound);

    const pugi::xml_node worlds = root.child("Worlds");
    for (int world = 0; world < kWorldSlots; ++world) {
        worlds.attribute(starsAttribute(world).c_str()).set_value(count_star_world[world]);
    }

    const pugi::xml_node settings = root.child("Setting");
    settings.attribute("ver").set_value(ver);
    settings.attribute("FistRun").set_value(FistRun);
    settings.attribute("UniqueId").set_value(UniqueId.c_str());
    settings.attribute("Lang").set_value(Lang);
    m_progress->save();
}

bool cProfile::fistrun() {
    if (FistRun == 0) {
        SendStatisticAction("Users", "Returns", "Level", Level);
        return false;
    }
    UniqueId = newUUID();
    Lang = cLocalize::slotOfLanguage(engine::device().language());
    FistRun = 0;
    updateTimeDayBonus();
    saveProgress();
    SendStatisticAction("Users", "CreateID", "success", 2);
    return true;
}

void cProfile::minusLife() {
    if (Life == kFullLives) updateTimeMinusLife();
    // The first level starts without a look at the lives.
    Life = std::max(Life - 1, 0);
    ++m_lost_lives;
    if (Life == 0) {
        SendStatisticAction("GamePlay", "MinusLife", std::to_string(Level), m_lost_lives);
    }
}

void cProfile::pluslevel() {
    ++Level;
    m_lost_lives = 0;
    if (std::ranges::count(kReportedLevels, Level) > 0) {
        SendStatisticAction("GameProgress", engine::concat("level_", Level), "World", Level);
    } else if (Level == kLevelCount - 1) {
        SendStatisticAction("GameProgress", "Compleate_game", "World", Level);
    }
}

void cProfile::openWorld(int world) {
    if (OpenWorld >= world) return;
    OpenWorld = world;
    saveProgress();
    SendStatisticAction("Worlds", "Open", "World", world);
}

void cProfile::setMusicPlay(bool on) {
    PlayMusic = on;
    saveProgress();
}

void cProfile::setSoundPlay(bool on) {
    PlaySound = on;
    saveProgress();
}

std::string cProfile::newUUID() {
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& character : id) {
        if (character == 'x') character = randomIdCharacter();
    }
    const std::string micros = std::to_string(engine::device().now().count() % 1'000'000);
    micros.copy(id.data(), micros.size() - 1);
    id[14] = '4';
    id[19] = 'a';
    return id;
}

cXmlNode cProfile::worldRecord(int world) const {
    if (!m_progress) return {};
    const cXmlNode worlds = m_progress->getNode("main").getElem("Progress");
    return worlds.getElem(engine::concat("world_", world + 1).c_str());
}

cXmlNode cProfile::levelRecord(int world, int level) const {
    return worldRecord(world).getElem(engine::concat("level_", level + 1).c_str());
}

void cProfile::markUsed(int level, const char* enabled_flag, const char* used_flag) {
    const pugi::xml_node record = levelRecord(World, level).getXmlNode();
    record.attribute(enabled_flag).set_value(0);
    record.attribute(used_flag).set_value(1);
}
