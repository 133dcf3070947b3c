# Data of the web page that the desktop build makes, with its own FreeType
# and PNG paths, into web-data/: the glyph table (also checked by the unit
# tests), the decoded pictures and the music rendered to MP3 (these two only
# for scripts/build-web: target mofurican_web_data).
set(web_data ${CMAKE_BINARY_DIR}/web-data)
file(MAKE_DIRECTORY ${web_data})

add_executable(mofurican-glyphs tools/glyphs/main.cpp)
target_link_libraries(mofurican-glyphs PRIVATE mofurican_text mofurican_lang)
add_executable(mofurican-pictures tools/pictures/main.cpp)
target_link_libraries(mofurican-pictures PRIVATE mofurican_pictures)
add_executable(mofurican-page-layout tools/page-layout/main.cpp)
target_link_libraries(mofurican-page-layout PRIVATE mofurican_base)
set_target_properties(mofurican-glyphs mofurican-pictures mofurican-page-layout PROPERTIES RUNTIME_OUTPUT_DIRECTORY
  ${web_data})

add_custom_command(
  OUTPUT ${web_data}/GlyphTable.cpp
  # fontconfig keeps its caches to the end: no leak report in a sanitizer build.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:mofurican-glyphs> ${web_data}/GlyphTable.cpp
  DEPENDS mofurican-glyphs
  COMMENT "Rasterising every glyph of the game's texts")
add_library(mofurican_glyph_data STATIC ${web_data}/GlyphTable.cpp)
target_include_directories(mofurican_glyph_data PRIVATE ${CMAKE_BINARY_DIR}/rooms/mofurican_text_table)
mof_room(mofurican_text_table text/table SOURCES TableText.cpp USES mofurican_text LIBS mofurican_glyph_data)

add_custom_command(
  OUTPUT ${web_data}/DecodedPictures.cpp
  COMMAND mofurican-pictures ${web_data}/DecodedPictures.cpp
  DEPENDS mofurican-pictures
  COMMENT "Decoding the pictures for the web page")

# The music as every browser plays it: the same piece through the same
# soundfont, at the gain the desktop's mixer gives it.
set(MOF_MUSIC_GAIN 1.0 CACHE STRING "FluidSynth gain of the web page's music")
find_program(FLUIDSYNTH fluidsynth)
find_program(LAME lame)
add_custom_command(
  OUTPUT ${web_data}/bg1.mp3
  COMMAND ${CMAKE_COMMAND} -DFLUIDSYNTH=${FLUIDSYNTH} -DLAME=${LAME} -DGAIN=${MOF_MUSIC_GAIN}
    -DMIDI=${CMAKE_BINARY_DIR}/bg/bg1.mid -DOUT=${web_data}/bg1.mp3 -P ${CMAKE_SOURCE_DIR}/cmake/RenderMusic.cmake
  DEPENDS mofurican_sounds ${CMAKE_SOURCE_DIR}/cmake/RenderMusic.cmake
  COMMENT "Rendering the music for the web page")
# The page's language switch, from the languages built in.
mof_with_languages(${CMAKE_SOURCE_DIR}/web/languages.js.in ${web_data}/languages.js)
add_custom_target(mofurican_page_languages DEPENDS ${web_data}/languages.js)
# The page's numbers of the window, from the game's layout.
add_custom_command(
  OUTPUT ${web_data}/screen.js
  COMMAND mofurican-page-layout ${web_data}/screen.js
  DEPENDS mofurican-page-layout
  COMMENT "Writing the page's numbers of the window")
add_custom_target(mofurican_web_data DEPENDS mofurican_page_languages ${web_data}/GlyphTable.cpp ${web_data}/DecodedPictures.cpp
  ${web_data}/bg1.mp3 ${web_data}/screen.js mofurican_sounds)
