target_link_libraries(${target} PRIVATE pack_lib PkgConfig::HTTP_SERVER PkgConfig::BASE_LIBRARIES)
