# The cast tests play rolls on the unit controllers of the animation tests.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit/anim/anim_fixture.cpp)
