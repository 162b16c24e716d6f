// Long runs of the monkey, best built with the sanitizers.
//
//     monkey FIRST LAST    runs these seeds, a line each
//     monkey SEED          runs one and tells every event

#include "support/monkey.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: monkey SEED | monkey FIRST LAST\n";
        return EXIT_FAILURE;
    }
    const long first = std::atol(argv[1]);
    const long last = std::atol(argv[argc - 1]);
    int faults = 0;
    for (long seed = first; seed <= last; ++seed) {
        // Flushed first, so that the seed of a crash is known.
        std::cout << "seed " << seed << ": " << std::flush;
        try {
            runMonkey(static_cast<unsigned>(seed), argc == 2 ? &std::cout : nullptr);
            std::cout << "ok\n";
        } catch (const std::exception& fault) {
            std::cout << fault.what() << '\n';
            ++faults;
        }
    }
    std::cout << faults << " faults in " << (last - first + 1) * kMonkeyEvents << " events\n";
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
