# g++ 12 destroys a lambda's captures twice when the lambda is a temporary of a co_await.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Tarnline needs clang 16 or later. Run ./play, or configure with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No fused multiply-add: the same seed and touches must give the same game on every processor.
add_compile_options(-Wall -Wextra -Wshadow-uncaptured-local -Wimplicit-fallthrough -Wno-range-loop-construct -Werror
    -ffp-contract=off)

option(TARNLINE_SANITIZE "Build under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TARNLINE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Everything is instrumented for the fuzzer's coverage; only the fuzz targets link its driver (tests/fuzz).
option(TARNLINE_FUZZ "Build the readers' fuzz targets for libFuzzer; needs TARNLINE_SANITIZE" OFF)
if(TARNLINE_FUZZ)
    if(NOT TARNLINE_SANITIZE)
        message(FATAL_ERROR "A fuzzer without the sanitizers finds little: configure with cmake --preset fuzz")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # What ccache needs to see through a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Gives `target` every .cpp below the named folders but a program's Main.cpp, and the shared precompiled header.
function(tarnline_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE common)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()
