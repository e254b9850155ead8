find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<name>. The header-only libraries need no target.
foreach(library fmt spdlog zlib liblzma libzip openssl libcurl libplist-2.0 sdl2 epoxy freetype2 harfbuzz libpng
                librsvg-2.0 yaml-cpp benchmark cpp-httplib)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
endforeach()

# These come without a pkg-config file.
foreach(library Recast Detour DetourCrowd)
    find_library(${library}_LIBRARY ${library} REQUIRED)
endforeach()
