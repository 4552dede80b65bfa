# The system libraries, grouped by the layer that may call them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(BASE_LIBRARIES REQUIRED IMPORTED_TARGET libpcre2-8 libcurl libcrypto pugixml)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 glesv2 egl freetype2 bullet-float64 stb libzip openal
                  libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(HOST_LIBRARIES REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)
