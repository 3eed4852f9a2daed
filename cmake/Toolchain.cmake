# Compiler, linker and cache settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# Reals must behave the same in every build: no contraction, no fast-math.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-unused-parameter)
# GCC 12's optimiser reports overlaps, bounds and unset values inside the standard library's inlined
# string and vector copies that cannot happen (its known false reports); the sanitizer build, where
# warnings are errors, keeps them all.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT DUGOUT_SANITIZE)
    add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized)
endif()
if(DUGOUT_WERROR)
    add_compile_options(-Werror)
endif()
if(DUGOUT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
# The fuzzing build (clang only): every object carries the coverage counters that guide the fuzzer's
# mutations; the fuzzing targets link the fuzzer's own driver.
if(DUGOUT_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "DUGOUT_FUZZ needs clang (the fuzz preset)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# One helper so every directory declares its library the same way: every source below the DIRs.
function(dugout_library name kind)
    set(sources)
    foreach(dir ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()  # not begun yet; callers test if(TARGET name)
    endif()
    add_library(${name} ${kind} ${sources})
endfunction()

# A test executable from every *.cpp below DIR, registered with CTest one case at a time.
function(dugout_test name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    foreach(dep ${ARGN})
        if(NOT TARGET ${dep})
            return()
        endif()
    endforeach()
    add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/LeakCheck.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
