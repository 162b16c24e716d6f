/*
 * Moves the player's progress between the progress document and plain fields, and applies the
 * rules by which lives, levels and worlds change. `loadProgress` has to come first, since saving
 * and the record lookups work on the document it hands over and do nothing useful before that. One
 * table drives both the reading and the writing of most numbers, which keeps the two in step.
 * Opening a world, switching sound or music and the first run save by themselves, while losing a
 * life or gaining a level changes memory only and lasts once someone calls `saveProgress`. Several
 * of these changes also send a statistics event.
 */
#include "framework/profile.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/localize.h"
#include "framework/picture.h"

namespace {

// Ties an attribute's name to the member that holds it, so that one loop can read or write them
// all.
struct sNumberField {
    const char* name;
    int cProfile::*member;
    // False for values that are read but never written back, such as the levels that open a bonus.
    bool is_saved = true;
};

// An attribute added here also needs a rule in `kRules` of progress_file.cpp; without one, every
// load takes the shipped value again.
constexpr std::array kPlayerFields{
    sNumberField{"Gold", &cProfile::Gold},
    sNumberField{"Life", &cProfile::Life},
    sNumberField{"World", &cProfile::World},
    sNumberField{"OpenWorld", &cProfile::OpenWorld},
    sNumberField{"Level", &cProfile::Level},
    sNumberField{"LikeMenuClk", &cProfile::LikeMenuClk},
    sNumberField{"LikeMenuLastLevel", &cProfile::LikeMenuLastLevel},
    sNumberField{"OffMenuLastLevel", &cProfile::OffMenuLastLevel},
    sNumberField{"HelpFortune", &cProfile::HelpFortune},
    sNumberField{"TotalPoints", &cProfile::TotalPoints},
    sNumberField{"open_bonus_sleep", &cProfile::open_bonus_sleep, false},
    sNumberField{"open_bonus_molnia", &cProfile::open_bonus_molnia, false},
    sNumberField{"open_bonus_plusodin", &cProfile::open_bonus_plusodin, false},
    sNumberField{"count_sleep", &cProfile::count_sleep},
    sNumberField{"count_molnia", &cProfile::count_molnia},
    sNumberField{"count_plusodin", &cProfile::count_plusodin},
    sNumberField{"Facebook", &cProfile::Facebook},
    sNumberField{"Twitter", &cProfile::Twitter},
};

constexpr std::array kReportedLevels{10, 20, 35, 41, 50, 70, 80, 110};

// Worlds count from 0 in the code and from 1 in the file: world 0 is `count_star_world_1`.
std::string starsAttribute(int world) { return engine::concat("count_star_world_", world + 1); }

// From the device's randomness, since the game's generator is never seeded: its first draws are
// the same for every player, and the draws of the game must stay as they are.
char randomIdCharacter() {
    const auto draw = static_cast<int>(engine::device().randomNumber() % 50);
    if (draw < 10) return static_cast<char>('0' + draw);
    return draw <= 25 ? '7' : 'f';
}

}  // namespace

cProfile::cProfile()
    : m_player_def(addChild(cPicture::create())), m_player_ico(addChild(cPicture::create())) {
    m_player_def->hidePicture();
    m_player_ico->hidePicture();
    SendStatisticAction("Users", "CreateID", "success", 5);
}

// The document holds every value, each within its range (progress_file.cpp).
void cProfile::loadProgress(cProgressFile* document) {
    m_progress = document;
    const cXmlNode root = document->getNode("main");

    const cXmlNode player = root.getElem("PlayerBonus");
    for (const sNumberField& field : kPlayerFields)
        this->*field.member = player.get<int>(field.name);
    // Read as 64 bits through pugixml, because the rules allow times up to 2^40, beyond a 32-bit
    // int.
    TimeWait = player.getXmlNode().attribute("TimeWait").as_llong();
    TimeWaitDayBonus = player.getXmlNode().attribute("TimeWaitDayBonus").as_llong();
    PlayMusic = player.get<bool>("PlayMusic");
    PlaySound = player.get<bool>("PlaySound");

    const cXmlNode worlds = root.getElem("Worlds");
    for (int world = 0; world < kWorldSlots; ++world) {
        count_star_world[world] = worlds.get<int>(starsAttribute(world).c_str());
        need_open_world[world] =
            worlds.get<int>(engine::concat("need_open_world_", world + 1).c_str());
    }

    const cXmlNode settings = root.getElem("Setting");
    ver = settings.get<int>("ver");
    m_ver_text = settings.get<std::string>("ver");
    FistRun = settings.get<int>("FistRun");
    UniqueId = settings.get<std::string>("UniqueId");
    Lang = settings.get<int>("Lang");
}

// Only attributes that the document already holds are written.
void cProfile::saveProgress() {
    // Before a document is loaded there is nowhere to write, so the setters may be called early
    // but save nothing.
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
        // `need_open_world` is left out on purpose of the format: its rule takes the shipped
        // file's value at every load.
        worlds.attribute(starsAttribute(world).c_str()).set_value(count_star_world[world]);
    }

    const pugi::xml_node settings = root.child("Setting");
    settings.attribute("ver").set_value(ver);
    settings.attribute("FistRun").set_value(FistRun);
    settings.attribute("UniqueId").set_value(UniqueId.c_str());
    settings.attribute("Lang").set_value(Lang);
    // All values are set in the document in memory first, so the file is saved once and with one
    // consistent state.
    m_progress->save();
}

bool cProfile::fistrun() {
    // The flag is 0 for a player who has been here before; any other value means a first run.
    if (FistRun == 0) {
        SendStatisticAction("Users", "Returns", "Level", Level);
        return false;
    }
    UniqueId = newUUID();
    Lang = cLocalize::slotOfLanguage(engine::device().language());
    // Cleared before the save below, so that the next start finds a returning player with the same
    // id.
    FistRun = 0;
    // The daily chest's wait thus counts from the first start rather than from 0.
    updateTimeDayBonus();
    saveProgress();
    SendStatisticAction("Users", "CreateID", "success", 2);
    return true;
}

void cProfile::minusLife() {
    // Must come before the life is taken. The wait starts only on leaving the full count: going
    // from 5 to 4 sets the clock, while going from 4 to 3 leaves the running wait alone, and so
    // does going from 6 to 5.
    if (Life == kFullLives) updateTimeMinusLife();
    // The first level starts without a look at the lives.
    Life = std::max(Life - 1, 0);
    // Counts every call since the last level gained, even one made when no life was left.
    ++m_lost_lives;
    if (Life == 0) {
        SendStatisticAction("GamePlay", "MinusLife", std::to_string(Level), m_lost_lives);
    }
}

void cProfile::pluslevel() {
    ++Level;
    m_lost_lives = 0;
    // The two events exclude each other: a level in the list sends only its own, and the order of
    // the list does not matter.
    if (std::ranges::count(kReportedLevels, Level) > 0) {
        SendStatisticAction("GameProgress", engine::concat("level_", Level), "World", Level);
    } else if (Level == kLevelCount - 1) {
        SendStatisticAction("GameProgress", "Compleate_game", "World", Level);
    }
}

void cProfile::openWorld(int world) {
    // The highest world only ever rises, so going back to an earlier one neither saves nor sends
    // anything.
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
    // The front of the id is overwritten with the leading digits of the time, all but the last:
    // 123456 puts 12345 there. At most five characters are replaced, so the first dash, at index
    // 8, is never reached.
    micros.copy(id.data(), micros.size() - 1);
    // Indexes 14 and 19 open the third and fourth groups, where a UUID carries its version and its
    // variant.
    id[14] = '4';
    id[19] = 'a';
    return id;
}

cXmlNode cProfile::worldRecord(int world) const {
    if (!m_progress) return {};
    const cXmlNode worlds = m_progress->getNode("main").getElem("Progress");
    // The file counts from 1, so world 0 and level 4 lead to `world_1` and, in `levelRecord`,
    // `level_5`.
    return worlds.getElem(engine::concat("world_", world + 1).c_str());
}

cXmlNode cProfile::levelRecord(int world, int level) const {
    return worldRecord(world).getElem(engine::concat("level_", level + 1).c_str());
}

void cProfile::markUsed(int world, int level, const char* enabled_flag, const char* used_flag) {
    // Edits the document itself, as these flags have no field in the profile; `saveProgress` does
    // not copy them but writes them out with the rest.
    const pugi::xml_node record = levelRecord(world, level).getXmlNode();
    record.attribute(enabled_flag).set_value(0);
    record.attribute(used_flag).set_value(1);
}
