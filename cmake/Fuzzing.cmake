# Fuzz targets: one harness (LLVMFuzzerTestOneInput) per reader of outside bytes.
#
# mm_add_fuzz_target(<name> SOURCES <harness> ... LIBS <lib> ... SEEDS <folder or file> ...
#                    [INSTRUMENT <lib> ...] [SEED_DEPENDS <target> ...] [MUTATIONS <n>])
# - Every build with tests: <name>_fuzz_replay runs the harness without libFuzzer over the seeds and
#   <n> deterministic mutations of each (default 2500), as the test <name>_fuzz_replay.
# - The fuzz build (MM_BUILD_FUZZ, clang): <name>_fuzzer in build/fuzz/, a libFuzzer program whose
#   INSTRUMENT libraries are compiled with the fuzzer's coverage instrumentation (so it sees the edges
#   inside the reader, not only in the harness), and the test <name>_fuzzer_short: five seconds from a
#   corpus folder in the build tree plus the seeds.
# Each harness keeps its own files under $TMPDIR; the tests point TMPDIR at the build folder.
function(mm_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "MUTATIONS" "SOURCES;LIBS;SEEDS;INSTRUMENT;SEED_DEPENDS" ${ARGN})
  if(NOT ARG_MUTATIONS)
    set(ARG_MUTATIONS 2500)
  endif()
  set(seeds)
  foreach(seed IN LISTS ARG_SEEDS)
    get_filename_component(seed ${seed} ABSOLUTE)
    list(APPEND seeds ${seed})
  endforeach()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_fuzz)
  file(MAKE_DIRECTORY ${work}/corpus)

  if(MM_BUILD_TESTS)
    add_executable(${name}_fuzz_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/testsupport/FuzzReplay.cpp)
    target_include_directories(${name}_fuzz_replay PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_fuzz_replay PRIVATE ${ARG_LIBS} Qt6::Core)
    if(ARG_SEED_DEPENDS)
      add_dependencies(${name}_fuzz_replay ${ARG_SEED_DEPENDS})
    endif()
    add_test(NAME ${name}_fuzz_replay COMMAND ${name}_fuzz_replay --mutations ${ARG_MUTATIONS} ${seeds})
    set_tests_properties(${name}_fuzz_replay PROPERTIES TIMEOUT 300 ENVIRONMENT "TMPDIR=${work}")
  endif()

  if(MM_BUILD_FUZZ)
    foreach(lib IN LISTS ARG_INSTRUMENT)
      get_target_property(done ${lib} MM_FUZZ_INSTRUMENTED)
      if(NOT done)
        target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
        set_target_properties(${lib} PROPERTIES MM_FUZZ_INSTRUMENTED ON)
      endif()
    endforeach()
    add_executable(${name}_fuzzer ${ARG_SOURCES})
    target_include_directories(${name}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBS})
    set_target_properties(${name}_fuzzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    if(ARG_SEED_DEPENDS)
      add_dependencies(${name}_fuzzer ${ARG_SEED_DEPENDS})
    endif()
    if(MM_BUILD_TESTS)
      add_test(NAME ${name}_fuzzer_short
        COMMAND ${name}_fuzzer -max_total_time=5 -rss_limit_mb=2048 -timeout=10 ${work}/corpus ${seeds}
        WORKING_DIRECTORY ${work})
      set_tests_properties(${name}_fuzzer_short PROPERTIES TIMEOUT 120 ENVIRONMENT "TMPDIR=${work}")
    endif()
  endif()
endfunction()
