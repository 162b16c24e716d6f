#pragma once

#include "engine/services.h"

namespace engine {

/// The files of a POSIX system. The writable folder is made at the first write.
class DiskFiles : public Files {
public:
    DiskFiles(std::string asset_folder, std::string writable_folder);

    std::string assetFolder() const override { return m_asset_folder; }
    std::string writableFolder() const override { return m_writable_folder; }
    bool exists(const std::string& path) const override;
    std::optional<std::uintmax_t> size(const std::string& path) const override;
    std::optional<std::string> read(const std::string& path) const override;
    std::optional<std::string> readPart(const std::string& path, std::uintmax_t offset,
                                        std::size_t most) const override;
    bool isBlocked(const std::string& path) const override;
    bool write(const std::string& path, std::string_view content) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool link(const std::string& from, const std::string& to) override;

private:
    /// Whether the path lies in one of the two folders, but its file, with every link followed,
    /// does not.
    bool leadsOut(const std::string& path) const;

    std::string m_asset_folder;
    std::string m_writable_folder;
};

}  // namespace engine
