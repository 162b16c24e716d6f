#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/graphics.h"

namespace engine {

class Files;

/// Finds assets by name and shares the textures and fonts made of them.
class Resources {
public:
    /// Textures that nothing uses are kept up to this size, so that going back and forth between
    /// two screens decodes little.
    static constexpr std::size_t kIdleTextureBytes = std::size_t{56} << 20;

    Resources(Files& files, Graphics& graphics) : m_files(files), m_graphics(graphics) {}

    /// The folder within the assets in which names are looked up.
    void setSearchPath(const std::string& folder);
    /// The asset's path, whether or not a file is there.
    std::string fullPath(const std::string& name) const;

    /// Each of these warns once about a file that cannot be used, and gives nothing for it.
    std::shared_ptr<Texture> texture(const std::string& name);
    std::shared_ptr<Font> font(const std::string& name, float size);
    const std::string& soundPath(const std::string& name);

    /// Drops unused fonts, and the longest unused textures beyond the budget.
    void releaseUnused();

    /// True the first time that it is asked about a file, so that a file that is read again and
    /// again is warned about once.
    bool isFirstWordAbout(const std::string& path) { return m_spoken_of.insert(path).second; }

private:
    struct CachedTexture {
        std::shared_ptr<Texture> texture;
        unsigned idle_rounds = 0;
    };

    Files& m_files;
    Graphics& m_graphics;
    std::string m_search_path;
    std::map<std::string, CachedTexture> m_textures;
    std::map<std::pair<std::string, float>, std::shared_ptr<Font>> m_fonts;
    std::map<std::string, std::string> m_sound_paths;
    std::set<std::string> m_spoken_of;
};

}  // namespace engine
