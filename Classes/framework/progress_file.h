#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/services.h"
#include "framework/xml.h"

/// The player's progress file, "datag4.xml" in the writable folder, through its life: read once at
/// the start into the shape of the shipped file, whatever stands there; what the game will not
/// keep of it kept aside whole first; then saved by the profile.
///
/// At no moment is the file on disk less than the player's progress: an aside copy is a second name
/// of the file or a whole copy of it, never a move, and where neither can be made the game plays
/// on without saving over the file, and says so once.
class cProgressFile : public cXml {
public:
    static constexpr const char* kName = "xml/datag4.xml";
    /// A file beyond this, a hundred times what the game writes, is not read at all: it is kept
    /// aside whole, and the game starts afresh. Whatever a file holds within it, from one long
    /// value to as many attributes as fit, is read in a fraction of a second.
    static constexpr std::uintmax_t kLargestRead = cXml::kLargestFile;
    /// A file beyond this is far larger than the game writes, some 30 kB, and is kept aside before
    /// it is saved, whatever it holds.
    static constexpr std::uintmax_t kFarLarger = std::uintmax_t{1} << 20;
    /// The longest value that the game writes is an id of 36 characters.
    static constexpr std::size_t kLongestValue = 256;

    /// How the file is read: in pieces of `piece` bytes, and taken as far larger than the game
    /// writes beyond `far_larger` bytes. The fuzzer lowers both, so that what it tries also goes
    /// the way of the large files.
    struct sReading {
        std::size_t piece = engine::kFilePiece;
        std::uintmax_t far_larger = kFarLarger;
    };

    /// The progress in the shape of the shipped file, with every value in its range, or the
    /// shipped file when there is none that can be used. A level path of the player's own must
    /// name a file that holds what a level needs.
    static std::unique_ptr<cProgressFile> load(const sNeeds& level_needs, const sReading& reading);
    static std::unique_ptr<cProgressFile> load(const sNeeds& level_needs) {
        return load(level_needs, sReading{});
    }
    /// Whether the attribute always takes the shipped file's value: the game never writes it.
    static bool isDesignValue(std::string_view attribute);

    cProgressFile() : cXml(kName) {}

    /// Writes the file, unless what stood there could not be kept aside: then it is left as it is,
    /// and this gives false.
    bool save() const;

private:
    bool m_may_save = true;
};
