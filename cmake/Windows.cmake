# The Windows build, configured by scripts/build windows with Debian's mingw-w64 (the
# toolchain file cmake/mingw-w64.cmake): the same sources, linked with the DLLs that
# scripts/windows-libs builds from Debian's source packages into KESTROVA_WINDOWS_PREFIX.
# The program finds its assets beside itself (assets/, with its fonts in assets/Fonts/).
set(KESTROVA_WINDOWS_PREFIX "" CACHE PATH "Folder of the Windows libraries (scripts/windows-libs prints it)")
if(NOT EXISTS "${KESTROVA_WINDOWS_PREFIX}/lib/libSDL2.dll.a")
  message(FATAL_ERROR "KESTROVA_WINDOWS_PREFIX must name the folder scripts/windows-libs built")
endif()
set(KESTROVA_BENCH OFF CACHE BOOL "" FORCE)
set(KESTROVA_FUZZ OFF CACHE BOOL "" FORCE)
set(KESTROVA_SDL ON CACHE BOOL "" FORCE)
# _POSIX_THREAD_SAFE_FUNCTIONS: gmtime_r and localtime_r from <ctime>, as on POSIX;
# _WIN32_WINNT: Windows 10 1809 (its POSIX-semantics rename; older systems fall back).
add_compile_definitions(MSGPACK_NO_BOOST WIN32_LEAN_AND_MEAN NOMINMAX _POSIX_THREAD_SAFE_FUNCTIONS
                        _WIN32_WINNT=0x0A000006)
# No compiler runtime DLLs to ship: libgcc, libstdc++ and winpthread are linked in.
add_link_options(-static)

# Header-only libraries from Debian's -dev packages, seen through a folder of their own so
# that none of the host's C library headers is.
set(_host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${_host_include}")
foreach(dir fmt nlohmann msgpack)
  file(CREATE_LINK "/usr/include/${dir}" "${_host_include}/${dir}" SYMBOLIC)
endforeach()
file(GLOB _msgpack_headers /usr/include/msgpack*.hpp /usr/include/msgpack*.h)
foreach(header ${_msgpack_headers})
  get_filename_component(name "${header}" NAME)
  file(CREATE_LINK "${header}" "${_host_include}/${name}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${_host_include}")
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

set(_win_lib "${KESTROVA_WINDOWS_PREFIX}/lib")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES
    "${KESTROVA_WINDOWS_PREFIX}/include;${KESTROVA_WINDOWS_PREFIX}/include/SDL2;${KESTROVA_WINDOWS_PREFIX}/include/harfbuzz;${KESTROVA_WINDOWS_PREFIX}/include/freetype2"
  INTERFACE_LINK_LIBRARIES
    "${_win_lib}/libSDL2_ttf.dll.a;${_win_lib}/libSDL2_image.dll.a;${_win_lib}/libSDL2_mixer.dll.a;${_win_lib}/libSDL2.dll.a;${_win_lib}/libharfbuzz.dll.a;${_win_lib}/libfreetype.dll.a")

# GoogleTest as windows-libs built it (static), for the unit tests run under Wine.
add_library(GTest::gtest STATIC IMPORTED)
set_target_properties(GTest::gtest PROPERTIES IMPORTED_LOCATION "${_win_lib}/libgtest.a"
  INTERFACE_INCLUDE_DIRECTORIES "${KESTROVA_WINDOWS_PREFIX}/include")
add_library(GTest::gmock STATIC IMPORTED)
set_target_properties(GTest::gmock PROPERTIES IMPORTED_LOCATION "${_win_lib}/libgmock.a"
  INTERFACE_LINK_LIBRARIES GTest::gtest)
add_library(GTest::gtest_main STATIC IMPORTED)
set_target_properties(GTest::gtest_main PROPERTIES IMPORTED_LOCATION "${_win_lib}/libgtest_main.a"
  INTERFACE_LINK_LIBRARIES GTest::gtest)
set(GTest_FOUND TRUE)

# Sources linked into every program built for Windows (the program, the test programs).
set(KESTROVA_WINDOWS_PROGRAM_SOURCES "${CMAKE_SOURCE_DIR}/src/platform/windows/NarrowStringsUtf8.cpp")

# The program's resources (icon, manifest) and its folder laid out as it ships: the
# program, its DLLs, the assets with the fonts cut down to the assets' characters.
function(kestrova_windows_program target)
  set(win "${CMAKE_SOURCE_DIR}/src/platform/windows")
  set(icon "${CMAKE_BINARY_DIR}/kestrova.ico")
  add_custom_command(OUTPUT "${icon}"
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/windows/make_icon.py"
      --atlas "${CMAKE_SOURCE_DIR}/assets/SpriteAtlases/Global/G_SpriteAtlas_01" --sprite GS_Block_2048 --out "${icon}"
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/windows/make_icon.py" "${CMAKE_SOURCE_DIR}/assets/SpriteAtlases/Global/G_SpriteAtlas_01.png"
    VERBATIM)
  set(rc "${CMAKE_BINARY_DIR}/kestrova.rc")
  file(WRITE "${rc}.in" "#include <winuser.h>\n1 ICON \"${icon}\"\nCREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${win}/kestrova.manifest\"\n")
  configure_file("${rc}.in" "${rc}" COPYONLY)
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${icon};${win}/kestrova.manifest")
  target_sources(${target} PRIVATE "${rc}")
  # A window program: no console window opens beside the game; started from a command
  # prompt it prints there (ConnectStandardStreams).
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)

  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set(stamp "${CMAKE_BINARY_DIR}/assets.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/windows/lay_out.py" --assets "${CMAKE_SOURCE_DIR}/assets"
      --libs "${KESTROVA_WINDOWS_PREFIX}" --out "${CMAKE_BINARY_DIR}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/windows/lay_out.py" "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py" ${asset_files}
    VERBATIM COMMENT "Laying out the assets, fonts and DLLs beside the program")
  add_custom_target(${target}_files DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_files)
endfunction()
