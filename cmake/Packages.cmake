# The system's libraries, each as the target pkg::NAME. scripts/packages.txt lists the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Only the include folders and the libraries are taken over: other flags would defeat the precompiled header.
function(system_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(pkg::${name} INTERFACE IMPORTED)
    target_include_directories(pkg::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(pkg::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

system_library(compression zlib minizip)
system_library(plist libplist-2.0)
system_library(gles glesv2)
system_library(images libpng libjpeg libtiff-4 libwebp)
system_library(xxhash libxxhash)
system_library(freetype freetype2)
system_library(fontconfig fontconfig)
system_library(sdl sdl2)
system_library(dbus dbus-1)
system_library(curl libcurl)
system_library(sound openal sndfile)
system_library(sqlcipher sqlcipher)
system_library(bullet bullet)
system_library(ffmpeg libavformat libavcodec libavutil libswscale libswresample)
system_library(crypto libcrypto)
system_library(httplib cpp-httplib openssl)

# These must match the flags that the shared cpp-httplib was built with.
string(REPLACE "-D" "" httplib_definitions "${httplib_CFLAGS_OTHER}")
target_compile_definitions(pkg::httplib INTERFACE ${httplib_definitions})
target_compile_definitions(pkg::sqlcipher INTERFACE SQLITE_HAS_CODEC)

# These come without a pkg-config file.
function(plain_library name)
    add_library(pkg::${name} INTERFACE IMPORTED)
    foreach(library ${ARGN})
        find_library(${library}_LIBRARY ${library} REQUIRED)
        target_link_libraries(pkg::${name} INTERFACE ${${library}_LIBRARY})
    endforeach()
endfunction()

plain_library(litehtml litehtml)
plain_library(recast DebugUtils DetourCrowd DetourTileCache Detour Recast)

# Header-only, in the compiler's own include folder, which is not to be named again as a system folder.
find_path(uthash_INCLUDE_DIR uthash.h REQUIRED)
add_library(pkg::uthash INTERFACE IMPORTED)
