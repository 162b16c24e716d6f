#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What a host provides, graphics aside (graphics.h). Every call is made on the main thread.

namespace engine {

/// The piece in which large files are read, copied and compared.
constexpr std::size_t kFilePiece = std::size_t{1} << 20;

/// What stands at a path, as the files layer lets the game see it.
enum class eFileState {
    Missing,     ///< nothing
    File,        ///< a file that may be read
    NotAFile,    ///< a folder, a link that leads nowhere or out of its folder, or a device
    Unreadable,  ///< a file that the game may not open or read
    TooLarge,    ///< a file beyond the bound of the read
};

/// A file opened once for reading. What is learnt of it comes from that one opening, however the
/// path changes meanwhile.
class OpenFile {
public:
    virtual ~OpenFile() = default;
    virtual std::uintmax_t size() const = 0;
    /// At most `most` bytes from `offset` on, and none beyond `size()`: fewer at the end, empty
    /// past it, none when the read fails.
    virtual std::optional<std::string> readAt(std::uintmax_t offset, std::size_t most) const = 0;
    /// Whether both are the very same file, under whatever names they were opened: a second name
    /// is, a copy is not.
    virtual bool isSameFileAs(const OpenFile& other) const = 0;
};

/// Reads the whole of the file from its start, in pieces of `kFilePiece` that are given to `take`
/// in turn. False, and nothing more is read, when a read fails or comes short, as a file cut short
/// meanwhile does, or when `take` refuses a piece.
bool readPieces(const OpenFile& file, const std::function<bool(std::string_view piece)>& take);

/// What an opening found, and the file when it is one.
struct Opened {
    eFileState state = eFileState::Missing;
    std::unique_ptr<OpenFile> file;  ///< only for `File`
};

/// The whole of a file, read through one opening.
struct FileContent {
    eFileState state = eFileState::Missing;
    std::string content;      ///< only for `File`
    std::uintmax_t size = 0;  ///< for `File` and `TooLarge`
};

/// How a path's last part may be reached.
enum class eLinks {
    WithinFolder,  ///< through links that stay within its folder
    None,          ///< only as a plain file: a link there is no file
};

class Files {
public:
    virtual ~Files() = default;

    /// Both folders end with a separator.
    virtual std::string assetFolder() const = 0;
    virtual std::string writableFolder() const = 0;

    /// Opens the file once. A path within one of the two folders never leads out of it: a link that
    /// does is refused at the opening itself.
    virtual Opened open(const std::string& path, eLinks links = eLinks::WithinFolder) const = 0;
    /// The whole file, if it holds at most `limit` bytes, from one opening.
    FileContent read(const std::string& path, std::uintmax_t limit,
                     eLinks links = eLinks::WithinFolder) const;
    /// Whether a file that may be read stands there.
    bool exists(const std::string& path) const { return open(path).state == eFileState::File; }

    // The changes below say false, too, when what they did cannot be made sure to be on the disk.

    /// All or nothing: whatever goes wrong, the file holds its old content or the new. The new is
    /// never written through a link or into a file that stands in the way: it is written beside,
    /// under a name of its own, and then put in the place of whatever stood at the path.
    virtual bool write(const std::string& path, std::string_view content) = 0;
    /// Gives the very file that `file` is, opened at `path`, a second name `to`, where nothing
    /// stands, without copying it. Disks without second names, and files of other users, refuse.
    virtual bool addName(const OpenFile& file, const std::string& path, const std::string& to) = 0;
    /// Writes a whole copy of `file` at `to`, as `write` writes, but only where nothing stands:
    /// what appears at `to` meanwhile is never replaced.
    virtual bool writeCopy(const OpenFile& file, const std::string& to) = 0;
    /// Moves something that is no file to read out of the way, to `to`, where nothing stands.
    virtual bool moveAside(const std::string& from, const std::string& to) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Replaces the music that is playing.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffects() = 0;
};

class Http {
public:
    /// Takes the response code, which is 0 when no response came.
    using Callback = std::function<void(int status)>;

    virtual ~Http() = default;

    /// Returns at once.
    virtual void get(const std::string& url, Callback callback) = 0;
    /// Runs the callbacks of the requests that have ended. Called once a frame.
    virtual void deliverResponses() = 0;
};

/// In g. A device held upright reads (0, -1, 0).
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

class Device {
public:
    virtual ~Device() = default;

    /// The wall clock, since 1970.
    virtual std::chrono::microseconds now() const = 0;
    /// A draw from the system's own source of randomness, which the game's generator never sees.
    virtual std::uint32_t randomNumber() = 0;
    /// A two-letter code such as "de".
    virtual std::string language() const = 0;
    virtual Acceleration acceleration() const = 0;
    virtual std::optional<std::string> environment(const char* name) const = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void setWindowTitle(const std::string& title) = 0;
};

}  // namespace engine
