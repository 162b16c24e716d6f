#include "engine/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Made afresh: whatever stood at the draft's name, a link planted there among them, is removed
// first, and the file is made only if nothing has taken the name since.
bool writeAndSync(const std::string& path, std::string_view content) {
    unlink(path.c_str());
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    if (descriptor >= 0 && !file) close(descriptor);
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
           folder.end();
}

}  // namespace

DiskFiles::DiskFiles(std::string asset_folder, std::string writable_folder)
    : m_asset_folder(std::move(asset_folder)), m_writable_folder(std::move(writable_folder)) {}

bool DiskFiles::exists(const std::string& path) const { return size(path).has_value(); }

std::optional<std::uintmax_t> DiskFiles::size(const std::string& path) const {
    std::error_code error;
    if (!fs::is_regular_file(path, error) || leadsOut(path)) return std::nullopt;
    const std::uintmax_t bytes = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(bytes);
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    const std::optional<std::uintmax_t> bytes = size(path);
    const File file(bytes ? std::fopen(path.c_str(), "rbe") : nullptr);
    if (!file) return std::nullopt;
    // No more than was measured, however the file grows meanwhile.
    std::string content(*bytes, '\0');
    if (std::fread(content.data(), 1, content.size(), file.get()) != content.size()) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> DiskFiles::readPart(const std::string& path, std::uintmax_t offset,
                                               std::size_t most) const {
    const std::optional<std::uintmax_t> bytes = size(path);
    const File file(bytes ? std::fopen(path.c_str(), "rbe") : nullptr);
    if (!file || fseeko(file.get(), static_cast<off_t>(offset), SEEK_SET) != 0) return std::nullopt;
    std::string content(most, '\0');
    content.resize(std::fread(content.data(), 1, most, file.get()));
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool DiskFiles::isBlocked(const std::string& path) const {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error)) && !exists(path);
}

bool DiskFiles::write(const std::string& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    if (writeAndSync(draft, content) && rename(draft, path)) return true;
    unlink(draft.c_str());
    return false;
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::link(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::leadsOut(const std::string& path) const {
    for (const std::string& folder : {m_asset_folder, m_writable_folder}) {
        if (folder.empty() || !path.starts_with(folder)) continue;
        std::error_code error;
        const fs::path real = fs::canonical(path, error);
        std::error_code folder_error;
        const fs::path real_folder = fs::canonical(folder, folder_error);
        return error || folder_error || !isWithin(real, real_folder);
    }
    return false;
}

}  // namespace engine
