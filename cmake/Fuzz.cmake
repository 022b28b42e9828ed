# fuzz/<Name>Fuzz.cpp becomes the program fuzz/<name>-fuzz. With MORVANE_FUZZ (clang only) it is a libFuzzer program
# and every library is built for coverage; otherwise it replays its examples, the inputs kept in fuzz/corpus/<name>/
# and a few hundred seeded mutations, which CTest runs. Each row: the name, the library under test, the mutations.
set(fuzz_targets Json morvane_net 300 DataFile morvane_net 100 Config morvane_config 300 Server morvane_server 300)

if(MORVANE_FUZZ)
  # Clang 14 cannot compile coroutines with coverage or UndefinedBehaviorSanitizer, so the code around has
  # AddressSanitizer alone and the folders under test have all three.
  foreach(library morvane_engine morvane_frame morvane_config morvane_net morvane_server)
    get_target_property(sources ${library} SOURCES)
    list(FILTER sources INCLUDE REGEX
         "/src_(engine_base|frame_json|frame_data|frame_util|config|net_wire|net_player|net_iap|server)[_a-z]*\\.cpp$|^src/(engine/base|frame/(json|data|util)|config|net/(wire|player|iap)|server)/")
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "-fsanitize=undefined,fuzzer-no-link")
  endforeach()
  add_library(morvane_fuzz_main OBJECT fuzz/Examples.cpp)
  target_link_libraries(morvane_fuzz_main PUBLIC morvane_engine)
else()
  add_library(morvane_fuzz_main OBJECT fuzz/Replay.cpp)
  target_link_libraries(morvane_fuzz_main PUBLIC morvane_engine)
endif()

while(fuzz_targets)
  list(POP_FRONT fuzz_targets name library mutations)
  string(TOLOWER ${name} lower)
  set(program ${lower}-fuzz)
  add_executable(${program} fuzz/${name}Fuzz.cpp)
  target_link_libraries(${program} PRIVATE morvane_fuzz_main ${library})
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  if(MORVANE_FUZZ)
    target_compile_options(${program} PRIVATE -fsanitize=undefined,fuzzer)
    target_link_options(${program} PRIVATE -fsanitize=undefined,fuzzer)
  elseif(MORVANE_TESTS)
    add_test(NAME fuzz.${lower} COMMAND ${program} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${lower} --mutations ${mutations})
  endif()
endwhile()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/fuzz/assets SYMBOLIC)
