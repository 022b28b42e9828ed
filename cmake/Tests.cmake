find_package(GTest REQUIRED)
include(GoogleTest)

morvane_library(test_support tests/support GTest::gmock)
# Every test program's main, which starts each test as a fresh process would.
add_library(morvane_test_main OBJECT tests/support/main.cpp)
target_link_libraries(morvane_test_main PRIVATE morvane_engine GTest::gtest)
morvane_library(drive tests/drive morvane_app morvane_test_support)
# The settings that a program opening the graphics driver needs process-wide, for the driver and the engine and
# application tests.
add_library(morvane_graphics_process OBJECT tests/process/GraphicsDriverProcess.cpp)
morvane_program(morvane-drive tests/drive/main.cpp morvane_drive morvane_graphics_process)

# tests/<folder> becomes the program <folder>_tests.
function(morvane_tests folder)
  morvane_sources(sources tests/${folder})
  if(sources)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE morvane_test_main morvane_test_support ${ARGN} GTest::gtest)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    # CTest runs each test in a process of its own; this runs them all in one, shuffled, so that a test that leaves
    # state behind for the next one shows.
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
      add_test(NAME ${folder}_tests.together COMMAND ${folder}_tests --gtest_shuffle --gtest_random_seed=9)
      set_tests_properties(${folder}_tests.together PROPERTIES COST 50)
    endif()
  endif()
endfunction()

foreach(folder engine platform frame config server)
  morvane_tests(${folder} morvane_${folder})
endforeach()
target_link_libraries(engine_tests PRIVATE morvane_graphics_process)
# The server tests also start the server program with its command line.
add_dependencies(server_tests morvane-server)
target_compile_definitions(server_tests PRIVATE MORVANE_SERVER_PROGRAM="$<TARGET_FILE:morvane-server>")
foreach(folder net fight lobby dungeon heroes devconsole app)
  morvane_tests(${folder} morvane_app)
endforeach()
target_link_libraries(app_tests PRIVATE morvane_graphics_process morvane_drive)
# The dungeon tests draw a dimmed fight's frame to count what it draws, and touch controls as the driver does.
target_link_libraries(dungeon_tests PRIVATE morvane_graphics_process morvane_drive)
# The lobby tests draw a counter's frames in a headless window to count what it rasterises.
target_link_libraries(lobby_tests PRIVATE morvane_graphics_process)

file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/play/*.play)
# A script must not pass by the luck of one seed: the optimised build also runs each on these, beside the driver's own
# (1). The driver keeps a run on a seed the same however loaded the machine, so each seed is one run, not a lottery.
set(other_seeds 23 4711 99)
foreach(script IN LISTS scripts)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME play.${name} COMMAND morvane-drive ${script} --out ${PROJECT_BINARY_DIR}/shots/${name})
  set_tests_properties(play.${name} PROPERTIES LABELS play COST 100)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    foreach(seed IN LISTS other_seeds)
      add_test(NAME play.${name}.seed${seed}
               COMMAND morvane-drive ${script} --seed ${seed} --out ${PROJECT_BINARY_DIR}/shots/${name}.seed${seed})
      set_tests_properties(play.${name}.seed${seed} PROPERTIES LABELS play COST 100)
    endforeach()
  endif()
endforeach()

# bench/<Name>.cpp becomes the program bench/<Name>.
if(MORVANE_BENCHMARKS)
  find_package(benchmark REQUIRED)
  file(GLOB benchmarks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
  foreach(source IN LISTS benchmarks)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE morvane_drive morvane_test_support benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  endforeach()
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/bench/assets SYMBOLIC)
endif()
