#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Another program, whose output and error lines can be read. It is ended with this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return m_id; }
    /// Nothing once the program has ended.
    std::optional<std::string> readLine();
    /// Reads up to a line that holds the text. Throws when none comes.
    void waitForLine(std::string_view text);
    std::vector<std::string> remainingLines();
    /// Sends a signal, if one is given, and waits. The exit status, or -1 after a crash.
    int finish(int signal = 0);

private:
    pid_t m_id = 0;
    std::FILE* m_output = nullptr;
};

/// An X server without a screen. Windows opened from now on go to it.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Process m_server;
};
