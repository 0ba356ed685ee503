# Replays every fuzz target's seeds and kept failures as tests. Included from
# tests/CMakeLists.txt; the replay programs come from fuzz/CMakeLists.txt.
foreach(name ${VORTAN_FUZZ_NAMES})
  # The seeds made at build time, the seeds kept in the sources and the
  # inputs that once failed (a folder not there yet is skipped).
  add_test(NAME fuzz_replay_${name}
           COMMAND replay_${name} ${VORTAN_FUZZ_SEEDS}/${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}
                   ${PROJECT_SOURCE_DIR}/fuzz/regressions/${name})
endforeach()
