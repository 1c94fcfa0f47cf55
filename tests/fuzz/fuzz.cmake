# Fuzz targets for the texts the game takes from outside: level files,
# stored solutions and --dig strokes. Each runs a few seconds in ctest from
# its seed corpus; run one by hand for longer, e.g.
#   build/test/tests/fuzz_level_reader --seconds 600 tests/fuzz/corpus/level
# With SANDPATH_LIBFUZZER (clang only) they are libFuzzer programs instead of
# the replay-and-mutate driver, and take libFuzzer's options.
set(fuzz_seconds 3)
set(fuzz_corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus)
foreach(target "level_reader;LevelReaderFuzz;level;sandpath_level"
                "solution_decoder;SolutionDecoderFuzz;solution;sandpath_core"
                "dig_parser;DigParserFuzz;dig;sandpath_editor")
  list(POP_FRONT target name source corpus lib)
  set(exe fuzz_${name})
  set(sources ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${source}.cpp ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzQuiet.cpp)
  if(name STREQUAL "dig_parser")
    list(APPEND sources ${PROJECT_SOURCE_DIR}/app/DigScript.cpp)
  endif()
  if(SANDPATH_LIBFUZZER)
    add_executable(${exe} ${sources})
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${exe}_found)
    file(MAKE_DIRECTORY ${out})
    add_test(NAME ${exe} COMMAND ${exe} -max_total_time=${fuzz_seconds} ${out} ${fuzz_corpus}/${corpus})
  else()
    add_executable(${exe} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzDriver.cpp)
    add_test(NAME ${exe} COMMAND ${exe} --seconds ${fuzz_seconds} ${fuzz_corpus}/${corpus})
  endif()
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
  target_link_libraries(${exe} PRIVATE ${lib})
endforeach()
