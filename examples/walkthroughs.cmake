# The walkthroughs of the bundled adventures, replayed by `taleplay --check`
# as tests. Included from tests/CMakeLists.txt.
#
set(VORTAN_WALKTHROUGHS cloak showcase)
foreach(name ${VORTAN_WALKTHROUGHS})
  add_test(NAME walkthrough_${name}
           COMMAND taleplay --check ${PROJECT_SOURCE_DIR}/examples/${name}.walk --seed 1
                   ${PROJECT_BINARY_DIR}/examples/${name}.taf)
endforeach()
