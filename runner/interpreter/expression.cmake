# The expression evaluator: plain C++ with no dependency on the rest of the
# engine, so that it can be built and tested on its own.
# Included from runner/CMakeLists.txt (and from the tests when built alone).
add_library(vortan_expression STATIC ${PROJECT_SOURCE_DIR}/runner/interpreter/expression.cpp)
target_include_directories(vortan_expression PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vortan_expression PUBLIC vortan_model)
