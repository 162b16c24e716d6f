/*
 * Starts a program with its output and error joined in one pipe, reads that pipe line by line, and
 * collects the exit status. The virtual display is built on this: it reads until the server says
 * its number, then sets the variables that later windows go by.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Closing on exec keeps both ends out of the program, while the copies made below as its
    // output and error stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error =
        posix_spawnp(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open, reading would never meet the end of the output.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot run " + command.front());
    m_output = fdopen(ends[0], "r");
}

Process::~Process() {
    if (m_id != 0) finish(SIGTERM);
    std::fclose(m_output);
}

std::optional<std::string> Process::readLine() {
    std::string line;
    for (int byte; (byte = std::fgetc(m_output)) != '\n'; line += static_cast<char>(byte)) {
        // Text after the last line break is dropped: "a\nb" gives "a", then nothing.
        if (byte == EOF) return std::nullopt;
    }
    return line;
}

void Process::waitForLine(std::string_view text) {
    std::string seen;
    while (const auto line = readLine()) {
        if (line->find(text) != std::string::npos) return;
        seen += '\n' + *line;
    }
    throw std::runtime_error("the program ended without saying '" + std::string(text) +
                             "':" + seen);
}

std::vector<std::string> Process::remainingLines() {
    std::vector<std::string> lines;
    while (const auto line = readLine()) lines.push_back(*line);
    return lines;
}

int Process::finish(int signal) {
    if (signal != 0) kill(m_id, signal);
    int status = 0;
    // Clearing the id keeps the destructor from signalling or waiting a second time.
    waitpid(std::exchange(m_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The server picks a free number, and says it when it is ready.
VirtualDisplay::VirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"}) {
    while (const auto line = m_server.readLine()) {
        // Errors share the pipe, so other lines are passed over. The line "99" makes the display
        // ":99".
        if (line->empty() || line->find_first_not_of("0123456789") != std::string::npos) continue;
        setenv("DISPLAY", (':' + *line).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return;
    }
    throw std::runtime_error("Xvfb did not start");
}
