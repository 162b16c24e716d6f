#pragma once

#include <string>

// Loading and some play with a file that may hold anything. Both throw when the game gets stuck or
// mishandles the file. The fuzzers call them, and so do the tests of what the fuzzers found.

void playWithProgressFile(const std::string& content);
void playWithLevelFile(const std::string& content);
