#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/disk_files.h"
#include "engine/graphics.h"
#include "engine/services.h"

// The services of the headless host. They record what the game does and touch nothing real.

/// The shipped assets, with files in memory laid over them. Writes go to memory.
class FakeFiles : public engine::DiskFiles {
public:
    FakeFiles();

    engine::Opened open(const std::string& path,
                        engine::eLinks links = engine::eLinks::WithinFolder) const override;
    bool write(const std::string& path, std::string_view content) override;
    /// A second name holds the very content of the file, as a hard link does, so that the two
    /// are the same file; a copy holds content of its own. A shipped file gets no second name.
    bool addName(const engine::OpenFile& file, const std::string& path,
                 const std::string& to) override;
    bool writeCopy(const engine::OpenFile& file, const std::string& to) override;
    bool moveAside(const std::string& from, const std::string& to) override;

    /// Replaces an asset such as "xml/board.xml"; nothing makes it missing.
    void setAsset(const std::string& name, std::optional<std::string> content);
    std::optional<std::string> asset(const std::string& name) const;
    /// A file of the writable folder, such as "datag4.xml".
    void setSaved(const std::string& name, std::optional<std::string> content);
    std::optional<std::string> saved(const std::string& name) const;
    /// Plants something that is no file to read in the writable folder, such as a link that leads
    /// out of it: the name is taken, but nothing can be read there.
    void plantLinkOut(const std::string& name);
    /// Plants a link in the writable folder to another of its files, which is followed unless no
    /// link may be.
    void plantLink(const std::string& name, const std::string& target);
    bool isLinkOut(const std::string& name) const;
    /// A file that is there but cannot be opened, as one of another user's without the right.
    void makeUnreadable(const std::string& name);
    /// From now on, a read of a file opened at `name` in the writable folder, by whichever opening,
    /// gives none when it starts at `offset` or beyond, or would give a byte there, as a read of a
    /// damaged disk does.
    void failReadsFrom(const std::string& name, std::uintmax_t offset);

    bool writable = true;
    /// As a disk without second names, or a file of another user, does.
    bool refuses_names = false;
    /// Each write, name, copy and move tried is a change, counted from 0. The one numbered
    /// `failing_change` fails, as on a full disk; from `killed_at` on every one fails, as when the
    /// game was killed before it.
    long changes = 0;
    long failing_change = -1;
    long killed_at = -1;
    /// Called after every change made.
    std::function<void()> after_change;
    /// Called after every opening in the writable folder, but not for those it makes itself, with
    /// the path opened: whatever it puts there, the file opened keeps what it held, as on a disk.
    std::function<void(const std::string& path)> after_open;
    /// Called by every write, name, copy and move that may be made, just before it makes its new
    /// name `to`, so that something else can appear there meanwhile. A write replaces whatever
    /// stands there by then; a name, a copy and a move fail and leave it as it is.
    std::function<void(const std::string& to)> before_create;
    int writes = 0;  ///< tried, of any file
    /// Read from the files laid in memory, through every opening.
    mutable std::uintmax_t bytes_read = 0;

    struct sEntry {
        engine::eFileState state = engine::eFileState::Missing;
        std::shared_ptr<const std::string> content;
        std::string link_to;  ///< for a link within the folder
    };

private:
    /// Opens what stands at `entry`, the path or where its links lead.
    engine::Opened openAt(const std::string& entry, const std::string& path,
                          engine::eLinks links) const;
    /// Whether anything, even a link that leads nowhere, stands at the path.
    bool stands(const std::string& path) const;
    void aboutToCreate(const std::string& path);
    bool mayChange();
    void changed() const {
        if (after_change) after_change();
    }

    std::map<std::string, sEntry> m_overlay;
    std::shared_ptr<std::map<std::string, std::uintmax_t>> m_failing_reads =
        std::make_shared<std::map<std::string, std::uintmax_t>>();
    mutable bool m_is_after_open = false;
};

/// Sounds are recorded by their bare names: "click" for "sounds/click.ogg".
struct FakeAudio : engine::Audio {
    void playMusic(const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override { music_volume = volume; }
    void pauseMusic() override { music_paused = true; }
    void resumeMusic() override { music_paused = false; }
    void playEffect(const std::string& path, bool loop) override;
    void stopEffects() override { effects.clear(); }

    std::string music;
    float music_volume = 1;
    bool music_paused = false;
    std::vector<std::string> effects;  ///< since they were last stopped
};

struct FakeHttp : engine::Http {
    void get(const std::string& url, Callback) override { urls.push_back(url); }
    void deliverResponses() override {}

    std::vector<std::string> urls;
};

struct FakeDevice : engine::Device {
    std::chrono::microseconds now() const override { return clock; }
    std::uint32_t randomNumber() override { return randomness(); }
    std::string language() const override { return language_code; }
    engine::Acceleration acceleration() const override { return gravity; }
    std::optional<std::string> environment(const char* name) const override;
    void openUrl(const std::string& url) override { opened_pages.push_back(url); }
    void setWindowTitle(const std::string& title) override { window_title = title; }

    std::chrono::microseconds clock = std::chrono::seconds(1'800'000'000);
    std::mt19937 randomness;  ///< the same on every run
    std::string language_code = "en";
    engine::Acceleration gravity{0, -1, 0};
    std::map<std::string, std::string> variables{{"MORVANE_ANALYTICS_URL", "http://hits.test/?"}};
    std::vector<std::string> opened_pages;
    std::string window_title;
};

/// Loads any texture or font whose file exists, without looking into it.
class FakeGraphics : public engine::Graphics {
public:
    static constexpr float kTexturePixels = 512;

    explicit FakeGraphics(const engine::Files& files) : m_files(files) {}

    std::shared_ptr<engine::Texture> loadTexture(const std::string& path) override;
    std::shared_ptr<engine::Font> loadFont(const std::string& path, float size) override;

    int textures_loaded = 0;

private:
    const engine::Files& m_files;
};
