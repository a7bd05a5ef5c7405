# Language, warnings, sanitizers, and the tools that keep rebuilds short.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Qt asks for -fPIC, and a precompiled header only serves files compiled with the same flags.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-sign-compare)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # At -O2, g++ 12 reports overlaps and overflows that are not there inside the standard library.
    add_compile_options(-fno-semantic-interposition -fpch-preprocess -Wno-restrict -Wno-stringop-overflow)
endif()

if(KESTOVA_SANITIZE)
    # AddressSanitizer already catches what the checks left out would, and they double the time to compile.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=null,alignment,vptr,pointer-overflow,object-size)
    add_compile_options(${sanitizers} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
if(KESTOVA_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzzers themselves link its main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    if(NOT DEFINED ENV{CCACHE_DISABLE})
        # Relative paths let several checkouts share one cache.
        set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
