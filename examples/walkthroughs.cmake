# The walkthroughs of the bundled adventures, replayed by `taleplay --check`
# as tests. Included from tests/CMakeLists.txt.
#
# A walkthrough is listed here once every verb it uses has landed; the
# others wait in VORTAN_PENDING_WALKTHROUGHS.
set(VORTAN_WALKTHROUGHS cloak)
# The showcase waits for conversation, battles, events and hints.
set(VORTAN_PENDING_WALKTHROUGHS showcase)
foreach(name ${VORTAN_WALKTHROUGHS})
  add_test(NAME walkthrough_${name}
           COMMAND taleplay --check ${PROJECT_SOURCE_DIR}/examples/${name}.walk --seed 1
                   ${PROJECT_BINARY_DIR}/examples/${name}.taf)
endforeach()
