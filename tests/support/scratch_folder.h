#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// An empty folder of one's own, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "morvane-XXXXXX") {
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
        m_path += '/';
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    /// Ends with a separator.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
