target_link_libraries(${target} PRIVATE bin_xml_writer PkgConfig::BASE_LIBRARIES)
