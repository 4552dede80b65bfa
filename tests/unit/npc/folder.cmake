# The motion tests animate other players on the unit controllers of the animation tests.
target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit/anim/anim_fixture.cpp)
# The boars' drawn bodies are held against those by which the development server keeps them apart.
target_link_libraries(${target} PRIVATE devserver_lib)
