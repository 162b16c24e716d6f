#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a host provides, graphics aside (graphics.h). Every call is made on the main thread.

namespace engine {

class Files {
public:
    virtual ~Files() = default;

    /// Both folders end with a separator.
    virtual std::string assetFolder() const = 0;
    virtual std::string writableFolder() const = 0;

    /// A path within one of the two folders never leads out of it: a link that does is not
    /// followed, and to these three it is as if there were no file.
    virtual bool exists(const std::string& path) const = 0;
    virtual std::optional<std::uintmax_t> size(const std::string& path) const = 0;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// At most `most` bytes from `offset` on: fewer at the end, and none past it.
    virtual std::optional<std::string> readPart(const std::string& path, std::uintmax_t offset,
                                                std::size_t most) const = 0;
    /// Whether something that is not a file to read stands at the path: a folder, or a link that
    /// leads nowhere or out of its folder.
    virtual bool isBlocked(const std::string& path) const = 0;
    /// All or nothing: whatever goes wrong, the file holds its old content or the new. The new is
    /// never written through a link or into a file that stands in the way, but beside, and then
    /// put in the place of whatever stood at the path.
    virtual bool write(const std::string& path, std::string_view content) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// Gives a file a second name, where nothing stands, without copying it.
    virtual bool link(const std::string& from, const std::string& to) = 0;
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
