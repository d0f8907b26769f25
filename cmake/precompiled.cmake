# Reading the standard library takes longer than compiling most of our files, so it is read once.

# tessavon_precompiled(<name> <library> <header>...) makes a target whose headers others can reuse.
function(tessavon_precompiled name library)
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE fmt::fmt ${library})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# The headers are only valid under the same definitions, and some libraries bring this one along.
add_compile_options(-pthread)

set(standard_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
tessavon_precompiled(common_headers Threads::Threads ${standard_headers})
tessavon_precompiled(test_headers GTest::gmock ${standard_headers} <gmock/gmock.h>)

# Optimising assertions takes far longer than running them.
set(test_optimisation -Og)
target_compile_options(test_headers PRIVATE ${test_optimisation})
