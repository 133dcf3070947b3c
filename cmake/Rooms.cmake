# Every folder of the game is a room: one library whose include path shows
# only the headers of its own folder, linked only to the rooms below it. A
# header of a room that is not linked cannot be found, so an include that
# reaches upwards fails to build.
#
#   mof_room(TARGET FOLDER [SOURCES file...] [PROGRAM file] [HEADERS_ONLY]
#            [USES target...] [LIBS library...])
#
# The room's sources are the SOURCES named (in FOLDER), else every .cpp of
# the folder but the PROGRAM's (its main(), built into the program), or none
# with HEADERS_ONLY. Where a build picks its own implementation (the
# platforms, the text, the pictures) the sources are named.
function(mof_room target folder)
  cmake_parse_arguments(ROOM "HEADERS_ONLY" "PROGRAM" "SOURCES;USES;LIBS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  if(ROOM_SOURCES)
    list(TRANSFORM ROOM_SOURCES PREPEND ${dir}/ OUTPUT_VARIABLE sources)
  elseif(NOT ROOM_HEADERS_ONLY)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(ROOM_PROGRAM)
      list(REMOVE_ITEM sources ${dir}/${ROOM_PROGRAM})
    endif()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)

  # The room's headers, each behind a link of the same path in a folder of
  # the room's own.
  set(stage ${CMAKE_BINARY_DIR}/rooms/${target})
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage}/${folder})
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${stage}/${folder}/${name} SYMBOLIC)
  endforeach()

  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${stage})
  target_link_libraries(${target} ${scope} ${ROOM_USES} ${ROOM_LIBS})
endfunction()

# The rooms every build of the game has in common: those under the text and
# the pictures, and those above them.
macro(mof_lower_rooms)
  mof_room(mofurican_base base)
  mof_room(mofurican_lang lang USES mofurican_base)
  mof_room(mofurican_platform platform USES mofurican_base)
  mof_room(mofurican_state state USES mofurican_base mofurican_lang)
endmacro()

macro(mof_upper_rooms)
  mof_room(mofurican_sound sound USES mofurican_platform)
  mof_room(mofurican_game game USES mofurican_state mofurican_platform mofurican_text mofurican_pictures mofurican_sound)
  mof_room(mofurican_gfx gfx USES mofurican_game)
  mof_room(mofurican_sim sim USES mofurican_gfx)
  mof_room(mofurican_app app PROGRAM main.cpp USES mofurican_sim)
endmacro()
