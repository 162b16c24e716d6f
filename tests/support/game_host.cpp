/*
 * Starts and steers the whole game and edits its progress file from outside. Starting closes a
 * running app, launches a new one and lets frames pass until it settles. The setters load the XML,
 * change attributes in place and put the whole document back into the fake files. The getters
 * parse the file anew on each call, so they show what has been saved, not what the running game
 * holds in memory.
 */
#include "support/game_host.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/log.h"
#include "flow/app_delegate.h"
#include "framework/profile.h"
#include "framework/progress_file.h"

namespace {

constexpr float kSettleTime = 1.5F;

/// The saved progress, or the template, for reading and editing.
class ProgressFile {
public:
    /// The saved copy, or the shipped file that the game takes some values from.
    explicit ProgressFile(const FakeFiles& files, bool is_shipped = false)
        : m_is_shipped(is_shipped) {
        // Without a saved copy the shipped file is read in its place.
        const auto saved = files.saved("datag4.xml");
        m_document.load_string(
            (saved && !is_shipped ? *saved : files.asset("xml/datag4.xml").value()).c_str());
    }

    // The first section with the attribute wins. The result is a handle into the document, so
    // setting a value through it works even on a const ProgressFile.
    pugi::xml_attribute field(const char* name) const {
        for (const pugi::xml_node section : m_document.child("main").children()) {
            if (const pugi::xml_attribute attribute = section.attribute(name)) return attribute;
        }
        throw std::runtime_error(engine::concat("the progress has no ", name));
    }

    // Levels count from 0 but the names in the file from 1: with 20 levels to a world, level 25
    // would be world_2/level_6.
    pugi::xml_attribute record(int level, const char* name) const {
        const std::string path = engine::concat("main/Progress/world_", level / kLevelsPerWorld + 1,
                                                "/level_", level % kLevelsPerWorld + 1);
        const auto attribute = m_document.first_element_by_path(path.c_str()).attribute(name);
        if (!attribute) throw std::runtime_error(engine::concat(path, " has no ", name));
        return attribute;
    }

    // When no save existed, the edited template becomes the first one.
    void saveTo(FakeFiles& files) const {
        std::ostringstream text;
        m_document.save(text);
        if (m_is_shipped) {
            files.setAsset("xml/datag4.xml", text.str());
        } else {
            files.setSaved("datag4.xml", text.str());
        }
    }

private:
    bool m_is_shipped;
    pugi::xml_document m_document;
};

// Text without a leading number, such as "false", reads as 0.
long long numberOrFlag(pugi::xml_attribute attribute) {
    return std::string_view(attribute.value()) == "true" ? 1 : attribute.as_llong();
}

}  // namespace

void GameHost::start() {
    // `launch` quits too, but its argument is evaluated first, so without this the new application
    // would be made while the old one is still there.
    quit();
    launch(appInit());
    run(kSettleTime);
}

void GameHost::startAndPlay() {
    start();
    tap("StartSinglePlayer");
    run(kSettleTime);
}

void GameHost::hold(Held how) {
    tilt(how);
    run(kSettleTime);
}

void GameHost::tilt(Held how) {
    // Indexed by `Held`, so the order must follow that enum.
    constexpr std::array<engine::Acceleration, 4> kGravity{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    device.gravity = kGravity[static_cast<std::size_t>(how)];
}

void GameHost::setProgress(const char* attribute, long long value) {
    const ProgressFile progress(files, cProgressFile::isDesignValue(attribute));
    progress.field(attribute).set_value(value);
    progress.saveTo(files);
}

void GameHost::setRecord(int level, const char* attribute, const std::string& value) {
    const ProgressFile progress(files, cProgressFile::isDesignValue(attribute));
    progress.record(level, attribute).set_value(value.c_str());
    progress.saveTo(files);
}

void GameHost::setCampaignAt(int level, int stars) {
    const ProgressFile progress(files);
    // A level past the last world, as when all are won, still gets the last world.
    const int world = std::min(level / kLevelsPerWorld, kWorldCount - 1);
    // Taken from the fake clock, which the running game is given too, not from real time.
    const auto now = std::chrono::floor<std::chrono::seconds>(device.clock).count();
    for (const char* name : {"Level", "LikeMenuLastLevel", "OffMenuLastLevel"}) {
        progress.field(name).set_value(level);
    }
    for (const char* name : {"World", "OpenWorld"}) progress.field(name).set_value(world);
    for (const char* name : {"TimeWait", "TimeWaitDayBonus"}) progress.field(name).set_value(now);
    progress.field("FistRun").set_value(0);
    for (int w = 0; w < kWorldCount; ++w) {
        // With 20 levels to a world, level 25 and 3 stars, the first world gets 20 * 3 = 60, the
        // second 5 * 3 = 15 and later ones 0.
        const int won = std::clamp(level - w * kLevelsPerWorld, 0, kLevelsPerWorld);
        progress.field(engine::concat("count_star_world_", w + 1).c_str()).set_value(won * stars);
    }
    // Includes `level` itself, opened without stars. Records beyond it keep what the file held.
    for (int i = 0; i <= level && i < kLevelCount; ++i) {
        progress.record(i, "status").set_value(1);
        progress.record(i, "star_count").set_value(i < level ? stars : 0);
        progress.record(i, "Sunduk_enable").set_value(0);
        progress.record(i, "Fortune_enable").set_value(0);
    }
    progress.saveTo(files);
}

long long GameHost::savedProgress(const char* attribute) const {
    return numberOrFlag(ProgressFile(files).field(attribute));
}

long long GameHost::savedRecord(int level, const char* attribute) const {
    return numberOrFlag(ProgressFile(files).record(level, attribute));
}
