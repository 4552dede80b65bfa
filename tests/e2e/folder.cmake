# The real programs, started as processes: the client, the development server, and pack for the sample world.
target_link_libraries(${target} PRIVATE PkgConfig::HTTP_SERVER)
add_dependencies(${target} client devserver pack)
# The two codecs meet in codecs_test.cpp: what the server's encoder writes, the client's decoder must read.
target_link_libraries(${target} PRIVATE devserver_lib)
