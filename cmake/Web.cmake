# The game as a web page, with Debian's emscripten (no ports: they download).
# The built-in glyphs, pictures, sounds and music come from a desktop build
# of this tree (MOF_HOST_BUILD, target mofurican_web_data); the site is
# written to MOF_SITE_DIR. scripts/build-web does both.
set(MOF_HOST_BUILD "" CACHE PATH "desktop build folder with web-data/, se/ and bg/")
set(MOF_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "where the site is written")
set(data ${MOF_HOST_BUILD}/web-data)
foreach(file ${data}/GlyphTable.cpp ${data}/DecodedPictures.cpp ${data}/languages.js ${data}/screen.js ${data}/bg1.mp3 ${MOF_HOST_BUILD}/se/se13.wav
    ${MOF_HOST_BUILD}/lang/EmbeddedCatalogs.cpp)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: build target mofurican_web_data in the desktop build MOF_HOST_BUILD first (scripts/build-web does)")
  endif()
endforeach()

add_compile_options(-fexceptions)
add_link_options(-fexceptions)

include(cmake/Version.cmake)

include(cmake/Rooms.cmake)
mof_lower_rooms()
# The translations as the desktop build compiled them.
target_sources(mofurican_lang PRIVATE ${MOF_HOST_BUILD}/lang/EmbeddedCatalogs.cpp)
mof_room(mofurican_web platform/web SOURCES PagePlacement.cpp WebPlatform.cpp USES mofurican_platform)
# The text interface without FreeType, and the glyph table under it.
mof_room(mofurican_text text SOURCES Glyphs.cpp USES mofurican_base)
add_library(mofurican_glyph_data STATIC ${data}/GlyphTable.cpp)
target_include_directories(mofurican_glyph_data PRIVATE ${CMAKE_BINARY_DIR}/rooms/mofurican_text_table)
mof_room(mofurican_text_table text/table SOURCES TableText.cpp USES mofurican_text LIBS mofurican_glyph_data)
# The pictures already decoded: no PNG library.
add_library(mofurican_picture_data STATIC ${data}/DecodedPictures.cpp)
target_include_directories(mofurican_picture_data PRIVATE ${CMAKE_BINARY_DIR}/rooms/mofurican_pictures)
target_link_libraries(mofurican_picture_data PRIVATE mofurican_base mofurican_lang)
mof_room(mofurican_pictures pictures SOURCES PictureSizes.cpp USES mofurican_base mofurican_lang
  LIBS mofurican_picture_data)
mof_upper_rooms()
# The game's record, as the desktop writes and reads it; no runner here.
mof_room(mofurican_record record SOURCES Playback.cpp RecordedGame.cpp RecordFormat.cpp RecordingPlatform.cpp WatchPace.cpp
  USES mofurican_platform mofurican_lang mofurican_state)

add_executable(mofurican web/main.cpp web/PageRecord.cpp web/Watching.cpp)
target_link_libraries(mofurican PRIVATE mofurican_app mofurican_web mofurican_record mofurican_text_table
  mofurican_version)
set_target_properties(mofurican PROPERTIES SUFFIX ".js")
# The page calls mof_play(); waits suspend the program (ASYNCIFY). It asks
# the language and the picture's place of the program too.
set(page_calls _mof_play,_mof_language,_mof_placement)
set(web_link_options -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  -sINITIAL_MEMORY=67108864 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web)
# The game's last picture, drawn again at a new size after its end.
target_link_options(mofurican PRIVATE ${web_link_options} -sEXPORTED_FUNCTIONS=${page_calls},_mof_redraw)

# Ueito's lateness in the page, for bench/web-page (not part of the site).
add_executable(mofurican-ueito-bench EXCLUDE_FROM_ALL bench/web/ueito_main.cpp)
target_link_libraries(mofurican-ueito-bench PRIVATE mofurican_web)
set_target_properties(mofurican-ueito-bench PROPERTIES SUFFIX ".js")
target_link_options(mofurican-ueito-bench PRIVATE ${web_link_options} -sEXPORTED_FUNCTIONS=${page_calls})

# The site: the page, the program and its sounds, ready for any web server.
set(site_files ${CMAKE_SOURCE_DIR}/web/index.html ${data}/screen.js ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/page.css
  ${CMAKE_SOURCE_DIR}/web/loader.js ${CMAKE_SOURCE_DIR}/web/offline.js ${CMAKE_SOURCE_DIR}/web/sound-state.js ${CMAKE_SOURCE_DIR}/web/music-element.js
  ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
  ${CMAKE_SOURCE_DIR}/web/layout.css ${CMAKE_SOURCE_DIR}/web/sound.js ${CMAKE_SOURCE_DIR}/web/log.js
  ${CMAKE_SOURCE_DIR}/web/words.js ${CMAKE_SOURCE_DIR}/web/confirm.js ${CMAKE_SOURCE_DIR}/web/guide.js
  ${data}/languages.js ${CMAKE_SOURCE_DIR}/web/record.js ${CMAKE_SOURCE_DIR}/web/record-screen.js)
set(icons ${CMAKE_SOURCE_DIR}/packaging/icons)
set(effects "")
foreach(n RANGE 1 13)
  list(APPEND effects ${MOF_HOST_BUILD}/se/se${n}.wav)
endforeach()
add_custom_target(mofurican_site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${MOF_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOF_SITE_DIR}/se ${MOF_SITE_DIR}/bg
  COMMAND ${CMAKE_COMMAND} -E copy ${site_files} $<TARGET_FILE:mofurican>
    $<TARGET_FILE_DIR:mofurican>/mofurican.wasm ${MOF_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${effects} ${MOF_SITE_DIR}/se
  COMMAND ${CMAKE_COMMAND} -E copy ${data}/bg1.mp3 ${MOF_SITE_DIR}/bg
  COMMAND ${CMAKE_COMMAND} -E copy ${icons}/32x32.png ${MOF_SITE_DIR}/icon.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MOF_SITE_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${icons}/64x64.png ${MOF_SITE_DIR}/icons/64.png
  COMMAND ${CMAKE_COMMAND} -E copy ${icons}/192x192.png ${MOF_SITE_DIR}/icons/192.png
  COMMAND ${CMAKE_COMMAND} -E copy ${icons}/512x512.png ${MOF_SITE_DIR}/icons/512.png
  # The preview a link to the page shows, one per language.
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/office.png ${MOF_SITE_DIR}/preview-ja.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/office-en.png ${MOF_SITE_DIR}/preview-en.png
  # Last: the service worker lists every file written above.
  COMMAND ${CMAKE_COMMAND} -DSITE=${MOF_SITE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js.in
    -P ${CMAKE_SOURCE_DIR}/cmake/SiteCache.cmake
  DEPENDS mofurican ${site_files} ${CMAKE_SOURCE_DIR}/docs/office.png ${CMAKE_SOURCE_DIR}/docs/office-en.png
    ${CMAKE_SOURCE_DIR}/web/sw.js.in ${CMAKE_SOURCE_DIR}/cmake/SiteCache.cmake
  COMMENT "Writing the site to ${MOF_SITE_DIR}")
