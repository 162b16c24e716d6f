#include "engine/disk_files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool writeAndSync(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

DiskFiles::DiskFiles(std::string asset_folder, std::string writable_folder)
    : m_asset_folder(std::move(asset_folder)), m_writable_folder(std::move(writable_folder)) {}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

bool DiskFiles::write(const std::string& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    if (writeAndSync(draft, content) && rename(draft, path)) return true;
    unlink(draft.c_str());
    return false;
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine
