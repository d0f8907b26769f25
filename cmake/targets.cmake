# tessavon_library(<name> [PUBLIC <library>...] [PRIVATE <library>...] [EXCEPT <regex>])
#
# Makes the library tessavon::<name> from the sources in and below the current folder, leaving out
# those whose relative path matches EXCEPT.
function(tessavon_library name)
    cmake_parse_arguments(arg "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(tessavon_${name} STATIC ${sources})
    add_library(tessavon::${name} ALIAS tessavon_${name})
    target_include_directories(tessavon_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tessavon_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(tessavon_${name} REUSE_FROM common_headers)
endfunction()
