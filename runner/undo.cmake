# The undo history: plain C++ on the records alone, so that it can be built
# and tested before the engine that calls it.
# Included from runner/CMakeLists.txt (and from the tests and benchmarks when
# built alone).
add_library(vortan_undo STATIC ${PROJECT_SOURCE_DIR}/runner/undo_history.cpp)
target_include_directories(vortan_undo PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vortan_undo PUBLIC vortan_model)
