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

find_sources(bench_sources tools/bench)
add_program(velvetpaw-bench tools/bench/main.cpp tests/support/saved_state.cpp ${bench_sources}
            LAYERS drive USES bench_dependencies)
target_include_directories(velvetpaw-bench PRIVATE tests)

if(VELVETPAW_FUZZ)
    add_program(velvetpaw-fuzz tests/fuzz/main.cpp tests/fuzz/fuzz_targets.cpp LAYERS game)
    target_include_directories(velvetpaw-fuzz PRIVATE tests)
    target_link_options(velvetpaw-fuzz PRIVATE -fsanitize=fuzzer)
endif()
