# The tests post events to SDL's own queue and read the window's pixels.
target_link_libraries(${target} PRIVATE PkgConfig::ENGINE_LIBRARIES)
