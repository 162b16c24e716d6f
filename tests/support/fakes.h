#pragma once

#include <map>
#include <random>
#include <set>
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

    bool exists(const std::string& path) const override;
    std::optional<std::uintmax_t> size(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    std::optional<std::string> readPart(const std::string& path, std::uintmax_t offset,
                                        std::size_t most) const override;
    bool isBlocked(const std::string& path) const override;
    bool write(const std::string& path, std::string_view content) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool link(const std::string& from, const std::string& to) override;

    /// Replaces an asset such as "xml/board.xml"; nothing makes it missing.
    void setAsset(const std::string& name, std::optional<std::string> content);
    std::optional<std::string> asset(const std::string& name) const;
    /// A file of the writable folder, such as "datag4.xml".
    void setSaved(const std::string& name, std::optional<std::string> content);
    std::optional<std::string> saved(const std::string& name) const;
    /// Plants a link in the writable folder that leads out of it, as the disk's files would show
    /// it: no file to read, but the name is taken.
    void plantLinkOut(const std::string& name);
    bool isLinkOut(const std::string& name) const;

    bool writable = true;
    int writes = 0;  ///< tried, of any file

private:
    std::map<std::string, std::optional<std::string>> m_overlay;
    std::set<std::string> m_links_out;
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
