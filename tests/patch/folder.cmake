target_link_libraries(${target} PRIVATE PkgConfig::HTTP_SERVER)
add_dependencies(${target} client)
