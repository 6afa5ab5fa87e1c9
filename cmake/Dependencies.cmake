find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)
# The JVM is the one of the JDK that compiles the Java part.
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
find_package(JNI REQUIRED COMPONENTS JVM)
find_program(PYTHON python3 REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(jsoncpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(tinyxml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# SDL's flags define feature macros for libraries far below it, which would rule out the precompiled headers.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# A library that the game opens at its first use instead of linking it: only its headers are built against.
function(headers_only name module)
    pkg_check_modules(${name} REQUIRED ${module})
    add_library(${name}_headers INTERFACE)
    target_include_directories(${name}_headers INTERFACE ${${name}_INCLUDE_DIRS})
endfunction()
headers_only(mixer SDL2_mixer)
headers_only(curl libcurl)
headers_only(x11 x11)
headers_only(xext xext)
