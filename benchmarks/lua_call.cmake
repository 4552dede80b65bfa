kage_reflect(${target} . benchmarks/lua_call_reflected.h)
target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(${target} PRIVATE PkgConfig::LUA)
