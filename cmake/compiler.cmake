set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Devices in an online game must round alike, so no multiply and add is fused.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)
# GLM's vectors are small but, set to start as zero, no longer count as trivial to copy.
add_compile_options(-Wno-range-loop-construct)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises the last two inside the standard library's strings and optionals.
    add_compile_options(-Wshadow=local -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(TESSAVON_WERROR)
    add_compile_options(-Werror)
endif()

if(TESSAVON_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# It only makes the build quicker, and is used when it happens to be installed.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
# gold, which binutils always brings, links much faster than the default linker. (mold 1.10 was quicker
# still, but now and then aborted on the many merged strings of our test programs.)
add_link_options(-fuse-ld=gold)
add_link_options(LINKER:--as-needed)
