target_link_libraries(${target} PRIVATE PkgConfig::HTTP_SERVER)
