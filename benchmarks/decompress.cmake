target_link_libraries(${target} PRIVATE lz4)
