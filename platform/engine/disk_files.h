#pragma once

#include <set>

#include "engine/services.h"

namespace engine {

/// The files of a Linux system. The writable folder is made at the first write.
class DiskFiles : public Files {
public:
    DiskFiles(std::string asset_folder, std::string writable_folder);

    std::string assetFolder() const override { return m_asset_folder; }
    std::string writableFolder() const override { return m_writable_folder; }
    Opened open(const std::string& path, eLinks links = eLinks::WithinFolder) const override;
    bool write(const std::string& path, std::string_view content) override;
    bool addName(const OpenFile& file, const std::string& path, const std::string& to) override;
    bool writeCopy(const OpenFile& file, const std::string& to) override;
    bool moveAside(const std::string& from, const std::string& to) override;

private:
    /// Writes a draft of the file beside it, under a name of its own, with `fill`, and puts it in
    /// the place of whatever stands at the path.
    bool writeThroughDraft(const std::string& path, const std::function<bool(int)>& fill);
    /// Removes the drafts that saves of the file left when they were cut short, once a run.
    void removeLeftDrafts(const std::string& path);

    std::string m_asset_folder;
    std::string m_writable_folder;
    std::set<std::string> m_swept;
};

}  // namespace engine
