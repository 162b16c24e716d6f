/*
 * Reads and writes the game's files so that a save that is cut short leaves the earlier file
 * whole. Opening yields a descriptor that has been checked to be a regular file, and later reads,
 * comparisons and links work on that descriptor rather than on the path. Both write() and
 * writeCopy() fill a draft beside the target, sync it, rename it into place and then sync the
 * folder. Paths below the writable or the asset folder are resolved from that folder and may not
 * lead out of it.
 */
#include "engine/disk_files.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraft = ".new";

/// A descriptor that is closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    // Swaps, so the descriptor held before is closed when the other object dies; with a temporary
    // that is at the end of the statement.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

class DiskFile : public OpenFile {
public:
    // The size is the one found at the opening, and reads stop there even if the file grows.
    DiskFile(Descriptor descriptor, std::uintmax_t size)
        : m_descriptor(std::move(descriptor)), m_size(size) {}

    std::uintmax_t size() const override { return m_size; }
    int descriptor() const { return m_descriptor.get(); }

    // Gives fewer bytes than asked for at the end of the file, and null for a failed read. With a
    // size of 10, offset 8 and most 4 yield 2 bytes, and offset 10 an empty string.
    std::optional<std::string> readAt(std::uintmax_t offset, std::size_t most) const override {
        if (offset >= m_size) return std::string();
        std::string content(
            static_cast<std::size_t>(std::min<std::uintmax_t>(most, m_size - offset)), '\0');
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t got = ::pread(m_descriptor.get(), content.data() + done,
                                        content.size() - done, static_cast<off_t>(offset + done));
            // A signal interrupted the call before anything was read, so it is made again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return std::nullopt;
            if (got == 0) break;  // the file was cut short meanwhile
            done += static_cast<std::size_t>(got);
        }
        content.resize(done);
        return content;
    }

    bool isSameFileAs(const OpenFile& other) const override {
        const auto* const disk_file = dynamic_cast<const DiskFile*>(&other);
        struct stat one {};
        struct stat another {};
        // Device and inode together identify a file, whatever names it was opened by.
        return disk_file && ::fstat(descriptor(), &one) == 0 &&
               ::fstat(disk_file->descriptor(), &another) == 0 && one.st_dev == another.st_dev &&
               one.st_ino == another.st_ino;
    }

private:
    Descriptor m_descriptor;
    std::uintmax_t m_size;
};

eFileState stateOfFailedOpen(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return eFileState::Missing;
        // ELOOP comes from a link that was not to be followed, EXDEV from a path that leaves its
        // folder, here or in the fallback of openBeneath(), and ENXIO from a socket, for one.
        case ELOOP:
        case EXDEV:
        case ENXIO:
        case ENODEV:
        case EISDIR: return eFileState::NotAFile;
        default: return eFileState::Unreadable;
    }
}

// Refused at the opening, not checked before it, so that nothing can be swapped in between.
int openBeneath(int folder, const char* name, eLinks links) {
    open_how how{};
    // Without O_NONBLOCK, opening a pipe that has no writer would hang before its type could be
    // checked.
    how.flags =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == eLinks::None ? O_NOFOLLOW : 0);
    // O_NOFOLLOW covers just the last part of a path, while RESOLVE_NO_SYMLINKS covers the folders
    // on the way as well.
    how.resolve =
        RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS | (links == eLinks::None ? RESOLVE_NO_SYMLINKS : 0);
    const long opened = ::syscall(SYS_openat2, folder, name, &how, sizeof how);
    // ENOSYS means that the kernel lacks the call; other failures are final and leave their errno
    // for stateOfFailedOpen().
    if (opened >= 0 || errno != ENOSYS) return static_cast<int>(opened);

    // An older kernel: what was opened is looked up from its descriptor, and refused when it lies
    // outside the folder.
    const int descriptor = ::openat(
        folder, name, static_cast<int>(how.flags) | (links == eLinks::None ? O_NOFOLLOW : 0));
    if (descriptor < 0) return -1;
    std::error_code error;
    const fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    const fs::path real_folder = fs::read_symlink("/proc/self/fd/" + std::to_string(folder), error);
    // Paths are compared part by part, so "/data/game2" does not pass for something inside
    // "/data/game".
    const auto [end, rest] =
        std::mismatch(real_folder.begin(), real_folder.end(), real.begin(), real.end());
    // EXDEV is what openat2 reports for a path that leads out, so callers see the same error
    // either way.
    if (error || end != real_folder.end()) {
        ::close(descriptor);
        errno = EXDEV;
        return -1;
    }
    return descriptor;
}

// A write may take less than it is given, so the rest is offered again. One that takes nothing
// counts as failed, or the loop might not end.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool isAlive(long pid) {
    // Signal 0 checks for the process without disturbing it. An error other than ESRCH, such as
    // EPERM for another user's process, still means that it exists. Zero and below would address
    // process groups, so they are turned away first.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

/// The process that a draft's name, past "<file>.new", tells: "-<process>-<tag>", the process in
/// decimal and the tag in exactly 8 lower-case hex digits, as a save writes them, and nothing else.
std::optional<long> draftProcess(std::string_view rest) {
    const auto is_hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    // The search starts past the leading dash to find the one before the tag: "-4711-0a1b2c3d"
    // gives process 4711 and tag 0a1b2c3d.
    const std::size_t dash = rest.find('-', 1);
    if (!rest.starts_with('-') || dash == rest.npos) return std::nullopt;
    const std::string_view process = rest.substr(1, dash - 1);
    const std::string_view tag = rest.substr(dash + 1);
    long pid = 0;
    const auto [end, error] = std::from_chars(process.data(), process.data() + process.size(), pid);
    // The parse is tested first, since it fails on an empty number and front() needs a character.
    // A leading zero is refused, as %ld writes none.
    if (error != std::errc() || end != process.data() + process.size() || process.front() == '0' ||
        tag.size() != 8 || !std::ranges::all_of(tag, is_hex)) {
        return std::nullopt;
    }
    return pid;
}

}  // namespace

FileContent Files::read(const std::string& path, std::uintmax_t limit, eLinks links) const {
    const Opened opened = open(path, links);
    if (opened.state != eFileState::File) return {opened.state};
    const std::uintmax_t size = opened.file->size();
    // Checked before anything is read, so a huge file costs no memory; the caller still learns its
    // size.
    if (size > limit) return {eFileState::TooLarge, {}, size};
    std::optional<std::string> content = opened.file->readAt(0, static_cast<std::size_t>(size));
    if (!content) return {eFileState::Unreadable};
    return {eFileState::File, std::move(*content), size};
}

bool readPieces(const OpenFile& file, const std::function<bool(std::string_view piece)>& take) {
    for (std::uintmax_t offset = 0; offset < file.size(); offset += kFilePiece) {
        const std::optional<std::string> piece = file.readAt(offset, kFilePiece);
        // Unlike read(), this takes a short piece for a failure, so a file that was cut meanwhile
        // is not copied as if whole. An empty file succeeds without a call of take.
        if (!piece || piece->size() != std::min<std::uintmax_t>(kFilePiece, file.size() - offset) ||
            !take(*piece)) {
            return false;
        }
    }
    return true;
}

DiskFiles::DiskFiles(std::string asset_folder, std::string writable_folder)
    : m_asset_folder(std::move(asset_folder)), m_writable_folder(std::move(writable_folder)) {}

Opened DiskFiles::open(const std::string& path, eLinks links) const {
    Descriptor descriptor;
    std::string folder_name;
    // The first folder that the path starts with is used, the writable one before the assets, and
    // there is no second try in the other. The folder's own path does not count as lying in it.
    for (const std::string& folder : {m_writable_folder, m_asset_folder}) {
        if (!folder.empty() && path.starts_with(folder) && path.size() > folder.size()) {
            folder_name = folder;
            break;
        }
    }
    if (folder_name.empty()) {
        descriptor = Descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                                         (links == eLinks::None ? O_NOFOLLOW : 0)));
    } else {
        const Descriptor folder(::open(folder_name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder) return {stateOfFailedOpen(errno)};
        // The folder must be given with its closing slash: otherwise the name would begin with
        // one, count as absolute and be refused.
        const std::string name = path.substr(folder_name.size());
        descriptor = Descriptor(openBeneath(folder.get(), name.c_str(), links));
        struct stat entry {};
        // A link that leads nowhere still stands in the way.
        if (!descriptor && errno == ENOENT &&
            ::fstatat(folder.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
            return {eFileState::NotAFile};
        }
    }
    if (!descriptor) return {stateOfFailedOpen(errno)};
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0) return {eFileState::Unreadable};
    // Folders open without an error for reading, so they are caught here, as are pipes and
    // devices. The check is on the open descriptor, so it holds for the very file that is read
    // later.
    if (!S_ISREG(status.st_mode)) return {eFileState::NotAFile};
    return {eFileState::File,
            std::make_unique<DiskFile>(std::move(descriptor),
                                       static_cast<std::uintmax_t>(status.st_size))};
}

bool DiskFiles::write(const std::string& path, std::string_view content) {
    return writeThroughDraft(path, ePlace::Replacing,
                             [&](int draft) { return writeAll(draft, content); });
}

// Nothing that appeared at the name since the game looked there is replaced.
bool DiskFiles::writeCopy(const OpenFile& file, const std::string& to) {
    return writeThroughDraft(to, ePlace::WhereNothingStands, [&](int draft) {
        return readPieces(file, [&](std::string_view piece) { return writeAll(draft, piece); });
    });
}

// The name is given to the open file itself, not to whatever the path names by now.
bool DiskFiles::addName(const OpenFile& file, const std::string& path, const std::string& to) {
    const auto* const disk_file = dynamic_cast<const DiskFile*>(&file);
    if (!disk_file) return false;
    const std::string itself = "/proc/self/fd/" + std::to_string(disk_file->descriptor());
    // Following the link under /proc leads to the open file. An existing name makes this fail with
    // EEXIST, which is not tried again below.
    if (::linkat(AT_FDCWD, itself.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return syncFolder(to);
    }
    if (errno != ENOENT || ::link(path.c_str(), to.c_str()) != 0) return false;
    struct stat named {};
    struct stat opened {};
    // The fallback went by the path, which may name another file by now. The new name is kept if
    // it has the open file's device and inode, and removed otherwise.
    if (::lstat(to.c_str(), &named) == 0 && ::fstat(disk_file->descriptor(), &opened) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        return syncFolder(to);
    }
    ::unlink(to.c_str());
    return false;
}

// Fails when something stands at the new name. A failed sync also gives false, though the file has
// moved by then. The old folder needs a sync of its own when it is not the new one too.
bool DiskFiles::moveAside(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 &&
           syncFolder(to) &&
           (fs::path(from).parent_path() == fs::path(to).parent_path() || syncFolder(from));
}

bool DiskFiles::sync(int descriptor) { return ::fsync(descriptor) == 0; }

std::uint32_t DiskFiles::draftTag() {
    static std::mt19937 tags(std::random_device{}());
    return static_cast<std::uint32_t>(tags());
}

bool DiskFiles::syncFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const Descriptor folder(
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing a file does not save its name, which is part of the folder, so the folder is synced
    // as well.
    return folder && sync(folder.get());
}

// Each folder made is synced in its parent, so that the file does not vanish with it.
bool DiskFiles::makeFolder(const std::string& folder) {
    if (folder.empty()) return true;  // the current one
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
    const fs::path parent = fs::path(folder).parent_path();
    // Goes up until a folder exists: for "a/b/c" with just "a" there, "a/b" is made first. The
    // root is its own parent, which ends the climb.
    if (errno != ENOENT || parent == folder || !makeFolder(parent)) return false;
    if (::mkdir(folder.c_str(), 0777) == 0) return syncFolder(folder);
    // Another process may have made it since the look above, which is as good.
    return errno == EEXIST;
}

// Made afresh under a name that no other save, of this run or another, uses, and never through a
// link that stands at that name.
bool DiskFiles::writeThroughDraft(const std::string& path, ePlace place,
                                  const std::function<bool(int)>& fill) {
    if (!makeFolder(fs::path(path).parent_path())) return false;
    removeLeftDrafts(path);
    std::string draft;
    Descriptor descriptor;
    // A name that is taken leads to another tag, up to 8 times; other errors, such as a full disk,
    // end the save at once.
    for (int attempt = 0; attempt < 8 && !descriptor; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "-%ld-%08x", static_cast<long>(::getpid()),
                      static_cast<unsigned>(draftTag()));
        // For "save.dat" this is a name like "save.dat.new-4711-0a1b2c3d", which draftProcess()
        // must be able to read back. It lies in the target's folder, since a rename cannot cross
        // file systems.
        draft = path + std::string(kDraft) + suffix;
        descriptor = Descriptor(
            ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!descriptor && errno != EEXIST) return false;
    }
    if (!descriptor) return false;
    // The content reaches the disk before the rename; otherwise a crash could leave the name on a
    // file that is not complete.
    const bool is_written = fill(descriptor.get()) && sync(descriptor.get());
    descriptor = Descriptor();
    const auto put_in_place = [&] {
        return place == ePlace::Replacing ? std::rename(draft.c_str(), path.c_str()) == 0
                                          : ::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD,
                                                        path.c_str(), RENAME_NOREPLACE) == 0;
    };
    // If syncing the folder fails, the result is false although the new file is already in place.
    if (is_written && put_in_place()) return syncFolder(path);
    ::unlink(draft.c_str());
    return false;
}

// A draft is "<file>.new-<process>-<tag>", as a save names it; one whose process has ended was cut
// short. The bare "<file>.new" of earlier versions goes too. Anything else there is the player's,
// and only a plain file is removed: never a folder, nor a link, which unlinking never follows.
void DiskFiles::removeLeftDrafts(const std::string& path) {
    // Each path is swept once in the life of this object, before its first draft is made.
    if (!m_swept.insert(path).second) return;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + std::string(kDraft);
    std::error_code error;
    // An error ends the sweep quietly, as leftovers do not stand in the way of the save.
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        // The bare one was no process's: 0 is never alive.
        const std::optional<long> process = rest.empty() ? 0 : draftProcess(rest);
        struct stat status {};
        // A draft whose process still runs may be a save in progress, so it stays. lstat looks at
        // the entry itself, so a link does not pass for a plain file.
        if (process && !isAlive(*process) && ::lstat(entry->path().c_str(), &status) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlink(entry->path().c_str());
        }
    }
}

}  // namespace engine
