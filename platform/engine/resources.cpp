#include "engine/resources.h"

#include "engine/log.h"
#include "engine/services.h"

namespace engine {

void Resources::setSearchPath(const std::string& folder) { m_search_path = folder + '/'; }

std::string Resources::fullPath(const std::string& name) const {
    return m_files.assetFolder() + m_search_path + name;
}

std::shared_ptr<Texture> Resources::texture(const std::string& name) {
    const auto [entry, is_new] = m_textures.try_emplace(name);
    std::shared_ptr<Texture>& texture = entry->second.texture;
    if (is_new) {
        texture = m_graphics.loadTexture(fullPath(name));
        if (!texture) logWarning(name, ": cannot read this picture");
    }
    return texture;
}

std::shared_ptr<Font> Resources::font(const std::string& name, float size) {
    if (name.empty()) return nullptr;
    const auto [entry, is_new] = m_fonts.try_emplace({name, size});
    if (is_new) {
        entry->second = m_graphics.loadFont(fullPath(name), size);
        if (!entry->second) logWarning(name, ": cannot use this font");
    }
    return entry->second;
}

const std::string& Resources::soundPath(const std::string& name) {
    const auto [entry, is_new] = m_sound_paths.try_emplace(name);
    if (is_new && !name.empty()) {
        if (m_files.exists(fullPath(name))) {
            entry->second = fullPath(name);
        } else {
            logWarning(name, ": cannot find this sound");
        }
    }
    return entry->second;
}

void Resources::releaseUnused() {
    std::erase_if(m_fonts, [](const auto& entry) { return entry.second.use_count() == 1; });

    std::size_t idle_bytes = 0;
    for (auto& [name, cached] : m_textures) {
        const bool is_idle = cached.texture.use_count() == 1;
        cached.idle_rounds = is_idle ? cached.idle_rounds + 1 : 0;
        if (is_idle) idle_bytes += cached.texture->bytes();
    }
    while (idle_bytes > kIdleTextureBytes) {
        auto oldest = m_textures.begin();
        for (auto entry = oldest; entry != m_textures.end(); ++entry) {
            if (entry->second.idle_rounds > oldest->second.idle_rounds) oldest = entry;
        }
        if (oldest->second.idle_rounds == 0) break;
        idle_bytes -= std::min(idle_bytes, oldest->second.texture->bytes());
        m_textures.erase(oldest);
    }
}

}  // namespace engine
