# The real programs, started as processes: the client, the development server, and pack for the sample world.
target_link_libraries(${target} PRIVATE PkgConfig::HTTP_SERVER)
add_dependencies(${target} client devserver pack)
# The two codecs meet in codecs_test.cpp: what the server's encoder writes, the client's decoder must read.
target_link_libraries(${target} PRIVATE devserver_lib)
# Each run starts a server and one or two clients, which the sanitizers slow many times over: CTest counts it as four
# of its slots, so that a parallel run does not start more of them than the machine can keep going.
set(extra_properties PROCESSORS 4)
