# The allocation tests count every operator new of this program.
target_link_libraries(${target} PRIVATE counting_new)
