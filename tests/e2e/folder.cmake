# The real programs, started as processes: the client, the development server, and pack for the sample world.
target_link_libraries(${target} PRIVATE PkgConfig::HTTP_SERVER)
add_dependencies(${target} client devserver pack)
