# The real programs, started as processes: the client, the development server, and pack for the sample world.
target_link_libraries(${target} PRIVATE PkgConfig::HTTP_SERVER)
add_dependencies(${target} client devserver pack)
# The two codecs meet in codecs_test.cpp: what the server's encoder writes, the client's decoder must read.
target_link_libraries(${target} PRIVATE devserver_lib)

# The sample world is packed once for a whole run of the tests, before the first run that plays in it, into a folder
# that every run reads and none writes. pack writes only what changed, so a run after a change of the sample serves
# the new world, and one after none costs well under a second.
set(e2e_world ${PROJECT_BINARY_DIR}/e2e-world)
add_test(NAME World.IsPackedFromTheSample COMMAND pack ${PROJECT_SOURCE_DIR}/sample ${e2e_world})
set_tests_properties(World.IsPackedFromTheSample PROPERTIES LABELS ${folder} FIXTURES_SETUP e2e_world)

# CTest starts no more tests at once than the slots of its --parallel allow, each test taking as many as its
# PROCESSORS (a test that asks for more than there are takes them all). A run of the dev build keeps about one and a
# half processors busy for a client and its server, and a run with two clients three; the sanitizers slow a client
# many times over and keep their client's drawing on one thread, so there each run counts as four.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(one_client 4)
    set(two_clients 4)
else()
    set(one_client 2)
    set(two_clients 3)
endif()
set(plays FIXTURES_REQUIRED e2e_world ENVIRONMENT KAGE_E2E_WORLD=${e2e_world})
set(discover ${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
gtest_discover_tests(${discover} TEST_FILTER "Codecs.*" PROPERTIES LABELS ${folder})
gtest_discover_tests(${discover} TEST_FILTER "TwoClients.*"
                     PROPERTIES LABELS ${folder} PROCESSORS ${two_clients} ${plays})
gtest_discover_tests(${discover} TEST_FILTER "-Codecs.*:TwoClients.*"
                     PROPERTIES LABELS ${folder} PROCESSORS ${one_client} ${plays})
set(discovered TRUE)
