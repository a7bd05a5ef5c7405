# The two kinds of target: a folder's library with its tests, and a program.

# Makes a target that only holds a precompiled header for others to reuse.
function(kestova_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional>
        <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

kestova_precompiled(precompiled)
if(KESTOVA_TESTS)
    kestova_precompiled(precompiled_tests <gtest/gtest.h>)
    target_link_libraries(precompiled_tests PRIVATE GTest::gtest)
endif()

# The sources under `root`, less those of subfolders that are targets of their own. `owner` is the folder of the
# target that asks: `root` itself, or the one that `root` mirrors.
function(kestova_sources result root owner)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp)
    file(GLOB_RECURSE nested RELATIVE ${owner} ${owner}/*/CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(TRANSFORM sources PREPEND ${root}/)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kestova_tests(name SOURCES ... USES ...): a GoogleTest program `name_test`, whose cases CTest calls "name.Suite.Case".
function(kestova_tests name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name}_test ${arg_SOURCES})
    target_link_libraries(${name}_test PRIVATE test_support ${arg_USES})
    target_precompile_headers(${name}_test REUSE_FROM precompiled_tests)
    gtest_discover_tests(${name}_test TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# kestova_library(name USES ... PRIVATE ... TEST_USES ...): this folder's sources, and its mirror in tests/.
function(kestova_library name)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE;TEST_USES" ${ARGN})
    kestova_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_PRIVATE})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^\\.\\./tests/")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${name} PUBLIC GTest::gtest)
        target_precompile_headers(${name} REUSE_FROM precompiled_tests)
        return()
    endif()
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(KESTOVA_TESTS AND NOT folder MATCHES "^\\.\\.")
        kestova_sources(tests ${PROJECT_SOURCE_DIR}/tests/${folder} ${CMAKE_CURRENT_SOURCE_DIR})
        if(tests)
            kestova_tests(${name} SOURCES ${tests} USES ${name} ${arg_TEST_USES})
        endif()
    endif()
endfunction()

# kestova_program(name USES ...): this folder's sources as a program in bin/.
function(kestova_program name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    kestova_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
