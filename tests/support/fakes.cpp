#include "support/fakes.h"

#include <filesystem>

namespace {

struct FakeTexture : engine::Texture {
    static constexpr float kSide = FakeGraphics::kTexturePixels;

    engine::Size pixelSize() override { return {kSide, kSide}; }
    std::size_t bytes() const override { return static_cast<std::size_t>(kSide * kSide * 4); }
    void setRepeating() override {}
};

struct FakeTextImage : engine::TextImage {
    explicit FakeTextImage(engine::Size size) : extent(size) {}
    engine::Size size() override { return extent; }

    engine::Size extent;
};

struct FakeFont : engine::Font {
    explicit FakeFont(float font_size) : size(font_size) {}
    std::unique_ptr<engine::TextImage> typeset(const std::string& text) override {
        const float width = size / 2 * static_cast<float>(text.size());
        return std::make_unique<FakeTextImage>(engine::Size{width, size * kLineHeight});
    }

    float size;
};

std::string bareName(const std::string& path) { return std::filesystem::path(path).stem(); }

}  // namespace

FakeFiles::FakeFiles() : DiskFiles(MORVANE_ASSET_FOLDER, "memory:/") {}

bool FakeFiles::exists(const std::string& path) const { return size(path).has_value(); }

std::optional<std::uintmax_t> FakeFiles::size(const std::string& path) const {
    const auto found = m_overlay.find(path);
    if (found == m_overlay.end()) return DiskFiles::size(path);
    return found->second ? std::optional<std::uintmax_t>(found->second->size()) : std::nullopt;
}

std::optional<std::string> FakeFiles::read(const std::string& path) const {
    const auto found = m_overlay.find(path);
    return found == m_overlay.end() ? DiskFiles::read(path) : found->second;
}

std::optional<std::string> FakeFiles::readPart(const std::string& path, std::uintmax_t offset,
                                               std::size_t most) const {
    const auto found = m_overlay.find(path);
    if (found == m_overlay.end()) return DiskFiles::readPart(path, offset, most);
    if (!found->second) return std::nullopt;
    return found->second->substr(std::min<std::uintmax_t>(offset, found->second->size()), most);
}

bool FakeFiles::isBlocked(const std::string& path) const { return m_links_out.contains(path); }

bool FakeFiles::write(const std::string& path, std::string_view content) {
    ++writes;
    if (!writable) return false;
    m_overlay[path] = content;
    m_links_out.erase(path);
    return true;
}

bool FakeFiles::rename(const std::string& from, const std::string& to) {
    if (!writable || (!exists(from) && !isBlocked(from))) return false;
    m_overlay[to] = read(from);
    m_overlay[from].reset();
    m_links_out.erase(to);
    if (m_links_out.erase(from) > 0) m_links_out.insert(to);
    return true;
}

// A copy, which reads as a second name does.
bool FakeFiles::link(const std::string& from, const std::string& to) {
    if (!writable || !exists(from) || exists(to) || isBlocked(to)) return false;
    m_overlay[to] = read(from);
    return true;
}

void FakeFiles::setAsset(const std::string& name, std::optional<std::string> content) {
    m_overlay[assetFolder() + "hd/" + name] = std::move(content);
}

std::optional<std::string> FakeFiles::asset(const std::string& name) const {
    return read(assetFolder() + "hd/" + name);
}

void FakeFiles::setSaved(const std::string& name, std::optional<std::string> content) {
    m_overlay[writableFolder() + name] = std::move(content);
}

std::optional<std::string> FakeFiles::saved(const std::string& name) const {
    return read(writableFolder() + name);
}

void FakeFiles::plantLinkOut(const std::string& name) {
    m_overlay[writableFolder() + name].reset();
    m_links_out.insert(writableFolder() + name);
}

bool FakeFiles::isLinkOut(const std::string& name) const {
    return isBlocked(writableFolder() + name);
}

void FakeAudio::playMusic(const std::string& path, bool /*loop*/) {
    music = bareName(path);
    music_paused = false;
}

void FakeAudio::playEffect(const std::string& path, bool /*loop*/) {
    effects.push_back(bareName(path));
}

std::optional<std::string> FakeDevice::environment(const char* name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<engine::Texture> FakeGraphics::loadTexture(const std::string& path) {
    ++textures_loaded;
    return m_files.exists(path) ? std::make_shared<FakeTexture>() : nullptr;
}

std::shared_ptr<engine::Font> FakeGraphics::loadFont(const std::string& path, float size) {
    return m_files.exists(path) ? std::make_shared<FakeFont>(size) : nullptr;
}
