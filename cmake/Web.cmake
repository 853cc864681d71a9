# The browser build, configured by scripts/build web with Debian's emscripten: the same
# sources, linked with the web libraries that scripts/web-libs builds from Debian's source
# packages into KESTROVA_WEB_PREFIX. Nothing here downloads (emscripten's own ports are off).
set(KESTROVA_WEB_PREFIX "" CACHE PATH "Folder of the web libraries (scripts/web-libs prints it)")
if(NOT EXISTS "${KESTROVA_WEB_PREFIX}/lib/libSDL2.a" OR NOT EXISTS "${KESTROVA_WEB_PREFIX}/lib/libvorbisfile.a")
  message(FATAL_ERROR "KESTROVA_WEB_PREFIX must name the folder scripts/web-libs built")
endif()
set(KESTROVA_TESTS OFF CACHE BOOL "" FORCE)
set(KESTROVA_BENCH OFF CACHE BOOL "" FORCE)
set(KESTROVA_FUZZ OFF CACHE BOOL "" FORCE)
set(KESTROVA_SDL ON CACHE BOOL "" FORCE)
# A test build reads the page address's test parameters from any host; a published page
# reads them only when served from the loopback address (src/platform/web/page.js).
option(KESTROVA_WEB_TEST_BUILD "Honour the page's test parameters on every host" OFF)

# libc++ 13 has coroutines only under <experimental/coroutine>; the engine's one header
# picks it. Exceptions are caught as on the desktop (save and table errors).
add_compile_options(-Wno-deprecated-experimental-coroutine -fexceptions)
add_link_options(-fexceptions)
# Optimized for size: the code is downloaded with every page.
add_compile_options(-Oz -flto)
add_compile_definitions(MSGPACK_NO_BOOST KESTROVA_ASSET_DIR="/assets")

# Header-only libraries from Debian's -dev packages, searched after emscripten's own
# system headers so that none of the host's C library headers is seen.
add_compile_options(-idirafter /usr/include)
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

# The static libraries by path: emcc would map -lSDL2_mixer to its downloading port.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set(_web_lib "${KESTROVA_WEB_PREFIX}/lib")
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES
    "${KESTROVA_WEB_PREFIX}/include;${KESTROVA_WEB_PREFIX}/include/SDL2;${KESTROVA_WEB_PREFIX}/include/harfbuzz;${KESTROVA_WEB_PREFIX}/include/freetype2"
  INTERFACE_LINK_LIBRARIES
    "${_web_lib}/libSDL2_ttf.a;${_web_lib}/libSDL2_image.a;${_web_lib}/libSDL2_mixer.a;${_web_lib}/libSDL2.a;${_web_lib}/libharfbuzz.a;${_web_lib}/libfreetype.a")
add_library(PkgConfig::VORBISFILE INTERFACE IMPORTED)
set_target_properties(PkgConfig::VORBISFILE PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${KESTROVA_WEB_PREFIX}/include"
  INTERFACE_LINK_LIBRARIES "${_web_lib}/libvorbisfile.a;${_web_lib}/libvorbis.a;${_web_lib}/libogg.a")

# Turns the game executable into the page: kestrova.html, .js, .wasm, .data and
# kestrova-late.data (the assets at /assets, the fonts their manifest names at the same
# paths as on the desktop).
function(kestrova_web_page target)
  set(web "${CMAKE_SOURCE_DIR}/src/platform/web")
  file(READ "${CMAKE_SOURCE_DIR}/assets/Fonts/manifest.json" manifest)
  string(JSON count LENGTH "${manifest}" fonts)
  set(font_files "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name MEMBER "${manifest}" fonts ${i})
    string(JSON kind TYPE "${manifest}" fonts "${name}")
    if(kind STREQUAL "OBJECT")
      string(JSON file GET "${manifest}" fonts "${name}" file)
    else()
      string(JSON file GET "${manifest}" fonts "${name}")
    endif()
    list(APPEND font_files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES font_files)
  # One SHELL: group per file: CMake would fold repeated options into one.
  set(pack "SHELL:--preload-file '${CMAKE_SOURCE_DIR}/assets@/assets'")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  # The page's sounds are Ogg Vorbis, a seventh of the WAVs' size once compressed (the
  # engine reads either); its atlases hold the same pixels with their image data stored
  # unpacked: the page is sent compressed with brotli, which packs the filtered rows
  # tighter than deflate does. Both made here in place of the source files, which the
  # page leaves out.
  set(page_assets "${CMAKE_BINARY_DIR}/page-assets")
  file(GLOB_RECURSE sound_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/Sounds/*.wav")
  file(GLOB_RECURSE atlas_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/SpriteAtlases/*.png")
  set(page_asset_outputs "")
  foreach(file ${sound_files})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets" "${file}")
    string(REGEX REPLACE "\\.wav$" ".ogg" out "${page_assets}/${rel}")
    get_filename_component(out_dir "${out}" DIRECTORY)
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND oggenc --quiet --quality=4 --discard-comments --output=${out} ${file}
      DEPENDS "${file}" VERBATIM)
    list(APPEND page_asset_outputs "${out}")
  endforeach()
  foreach(file ${atlas_files})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets" "${file}")
    set(out "${page_assets}/${rel}")
    add_custom_command(OUTPUT "${out}"
      COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/web/store_png.py" "${file}" "${out}"
      DEPENDS "${file}" "${CMAKE_SOURCE_DIR}/tools/web/store_png.py" VERBATIM)
    list(APPEND page_asset_outputs "${out}")
  endforeach()
  add_custom_target(${target}_assets DEPENDS ${page_asset_outputs})
  add_dependencies(${target} ${target}_assets)
  # Those two go in the later package (below): the first frames draw none of them.
  list(APPEND pack "SHELL:--exclude-file '${CMAKE_SOURCE_DIR}/assets/Sounds/*.wav'"
       "SHELL:--exclude-file '${CMAKE_SOURCE_DIR}/assets/SpriteAtlases/*.png'")
  set(late_files "${page_assets}/Sounds@/assets/Sounds" "${page_assets}/SpriteAtlases@/assets/SpriteAtlases")
  # The desktop's icons stay out: the web app's own are beside the page.
  list(APPEND pack "SHELL:--exclude-file '${CMAKE_SOURCE_DIR}/assets/Icons/*'")
  # The fonts are cut down to the characters the game can show (the CJK collections
  # from 20 MB each): they are downloaded with every page.
  set(subset_script "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py")
  set(subset_dir "${CMAKE_BINARY_DIR}/fonts")
  set(subset_outputs "")
  foreach(file ${font_files})
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "font ${file} missing (scripts/setup installs the fonts)")
    endif()
    list(APPEND subset_outputs "${subset_dir}${file}")
    # The Latin faces in the first package, the other scripts' in the later one.
    get_filename_component(face "${file}" NAME)
    if(face MATCHES "^NotoSans-")
      list(APPEND pack "SHELL:--preload-file '${subset_dir}${file}@${file}'")
    else()
      list(APPEND late_files "${subset_dir}${file}@${file}")
    endif()
  endforeach()
  file(GLOB_RECURSE source_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
  add_custom_command(OUTPUT ${subset_outputs}
    COMMAND /usr/bin/python3 "${subset_script}" --assets "${CMAKE_SOURCE_DIR}/assets"
            --sources "${CMAKE_SOURCE_DIR}/src" --out "${subset_dir}"
    DEPENDS "${subset_script}" ${asset_files} ${source_files} VERBATIM
    COMMENT "Cutting the fonts down to the game's characters")
  add_custom_target(${target}_fonts DEPENDS ${subset_outputs})
  add_dependencies(${target} ${target}_fonts)
  # The later package: fetched with the first one, not awaited (tools/web/late_package.py).
  set(late_script "${CMAKE_SOURCE_DIR}/tools/web/late_package.py")
  set(late_js "${CMAKE_BINARY_DIR}/late-package.js")
  set(late_data "${CMAKE_BINARY_DIR}/kestrova-late.data")
  add_custom_command(OUTPUT "${late_js}" "${late_data}"
    COMMAND /usr/bin/python3 "${late_script}" --packager "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py"
            --data "${late_data}" --js "${late_js}" ${late_files}
    DEPENDS "${late_script}" ${page_asset_outputs} ${subset_outputs} VERBATIM)
  add_custom_target(${target}_late DEPENDS "${late_js}" "${late_data}")
  add_dependencies(${target} ${target}_late)
  set(test_build_js "${CMAKE_BINARY_DIR}/test-build.js")
  if(KESTROVA_WEB_TEST_BUILD)
    file(WRITE "${test_build_js}" "Module.kestrovaTestBuild = true;\n")
  else()
    file(WRITE "${test_build_js}" "")
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    -Oz -flto -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMINIFY_HTML=0 -sFORCE_FILESYSTEM=1
    # Library functions SDL's audio code calls (a file: the names start with '$', which a
    # shell would expand); the page makes the sound context and starts it on a touch.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json"
    -lidbfs.js "SHELL:--pre-js '${test_build_js}'" "SHELL:--pre-js '${web}/page.js'" "SHELL:--pre-js '${late_js}'" "SHELL:--shell-file '${web}/shell.html'" ${pack})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${web}/page.js;${test_build_js};${late_js};${web}/shell.html;${web}/library-funcs.json;${asset_files};${subset_outputs};${page_asset_outputs}")
  # A change to the web app's files links again, which finishes the folder again.
  file(GLOB app_files CONFIGURE_DEPENDS "${web}/app/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${app_files};${CMAKE_SOURCE_DIR}/tools/web/finish_page.py")
  # The web app beside the page (manifest, icons, the offline cache's service worker) and
  # every file precompressed; after each link, as the worker's version follows the files.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/web/finish_page.py" --app "${web}/app"
            --out "$<TARGET_FILE_DIR:${target}>"
    VERBATIM)
endfunction()
