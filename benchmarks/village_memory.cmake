target_link_libraries(${target} PRIVATE game_support)
target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
