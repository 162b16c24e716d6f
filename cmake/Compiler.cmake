set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers)

option(MORVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(MORVANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
    set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")
    add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

option(MORVANE_FUZZ "Build the fuzzers, which need clang" OFF)
if(MORVANE_FUZZ)
    # The compiler does not name the list among what a file depends on: a change of it changes
    # a definition, which builds everything again.
    set(uncovered "${PROJECT_SOURCE_DIR}/tools/fuzz_uncovered.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${uncovered}")
    file(MD5 "${uncovered}" uncovered_version)
    add_compile_options(-O2 -fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=${uncovered})
    add_compile_definitions(MORVANE_UNCOVERED=${uncovered_version})
endif()

# Neither is needed; both shorten the edit and test loop.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
