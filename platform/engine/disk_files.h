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

protected:
    // What a test may take in hand: a call that fails however well the game makes it, and the
    // names of drafts.

    /// Makes sure that what was written to the file or folder is on the disk.
    virtual bool sync(int descriptor);
    /// The tag in the name of the next draft, from a source of randomness of its own.
    virtual std::uint32_t draftTag();

private:
    enum class ePlace { Replacing, WhereNothingStands };

    /// Writes a draft of the file beside it, under a name of its own, with `fill`, and puts it in
    /// the place of whatever stands at the path, or where nothing stands.
    bool writeThroughDraft(const std::string& path, ePlace place,
                           const std::function<bool(int)>& fill);
    /// Removes the drafts that saves of the file left when they were cut short, once a run.
    void removeLeftDrafts(const std::string& path);
    /// Makes the folder and those it lies in, where they are missing.
    bool makeFolder(const std::string& folder);
    /// Syncs the folder that the path lies in.
    bool syncFolder(const std::string& path);

    std::string m_asset_folder;
    std::string m_writable_folder;
    std::set<std::string> m_swept;
};

}  // namespace engine
