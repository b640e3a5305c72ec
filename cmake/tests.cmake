enable_testing()
include(GoogleTest)

find_sources(test_sources tests)
add_program(velvetpaw-tests tests/main.cpp ${test_sources} LAYERS drive bake USES bake_dependencies test_dependencies)
target_include_directories(velvetpaw-tests PRIVATE tests)
add_dependencies(velvetpaw-tests velvetpaw velvetpaw-drive velvetpaw-tour)  # some tests start them
gtest_discover_tests(velvetpaw-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

# The tour takes the journeys' steps.
set(tour_steps dress_steps food_bot mini_game_steps run_bot world_steps)
list(TRANSFORM tour_steps REPLACE ".+" "tests/journeys/\\0.cpp")
add_program(velvetpaw-tour tools/tour/main.cpp tests/support/saved_state.cpp ${tour_steps}
            LAYERS drive USES test_dependencies)
target_include_directories(velvetpaw-tour PRIVATE tests)

add_program(velvetpaw-compare tools/compare/main.cpp LAYERS engine)

add_program(velvetpaw-bench tools/bench/crowd/main.cpp tools/bench/crowd/crowd_bench.cpp
            LAYERS drive USES bench_dependencies)

# The budgets are measured while the journeys' bots play.
find_sources(budget_sources tools/bench/budgets)
file(GLOB bot_sources CONFIGURE_DEPENDS tests/journeys/*_bot.cpp)
add_program(velvetpaw-budgets tools/bench/budgets/main.cpp ${budget_sources} ${bot_sources}
            tests/journeys/mini_game_steps.cpp tests/journeys/world_steps.cpp tests/support/child_process.cpp
            tests/support/child_strokes.cpp tests/support/saved_state.cpp LAYERS drive USES test_dependencies)
target_include_directories(velvetpaw-budgets PRIVATE tests)

if(VELVETPAW_FUZZ)
    add_program(velvetpaw-fuzz tests/fuzz/main.cpp tests/fuzz/fuzz_targets.cpp LAYERS game)
    target_include_directories(velvetpaw-fuzz PRIVATE tests)
    target_link_options(velvetpaw-fuzz PRIVATE -fsanitize=fuzzer)
endif()
