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
# PROCESSORS, and, under the test presets' resource file (cmake/test_resources.json), as many GiB of its memory as its
# RESOURCE_GROUPS ask. Measured with /usr/bin/time on 8 pinned cores, the processor time of a run over its wall time,
# with Mesa drawing on the client's own thread (the test presets' LP_NUM_THREADS=0: left to itself it starts a drawing
# thread for every core, whatever the run is counted as): in the dev build a run with one client keeps half a processor busy and a run
# with two one and a half; under the sanitizers one with one client keeps 0.85 busy and one with two 1.7, and they hold
# up to 1.5 and 3 GiB. A run costs a minute or less, a unit test a second, so a COST puts the runs first even when
# CTest has no times of its own yet (a fresh clone), and the unit tests fill the slots beside them.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(one_client PROCESSORS 1 RESOURCE_GROUPS memory:2)
    set(two_clients PROCESSORS 2 RESOURCE_GROUPS memory:3)
else()
    set(one_client PROCESSORS 1 RESOURCE_GROUPS memory:1)
    set(two_clients PROCESSORS 2 RESOURCE_GROUPS memory:1)
endif()
set(plays FIXTURES_REQUIRED e2e_world COST 60 ENVIRONMENT KAGE_E2E_WORLD=${e2e_world})
set(discover ${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
gtest_discover_tests(${discover} TEST_FILTER "Codecs.*" PROPERTIES LABELS ${folder})
gtest_discover_tests(${discover} TEST_FILTER "TwoClients.*"
                     PROPERTIES LABELS ${folder} ${two_clients} ${plays})
gtest_discover_tests(${discover} TEST_FILTER "-Codecs.*:TwoClients.*"
                     PROPERTIES LABELS ${folder} ${one_client} ${plays})
set(discovered TRUE)
