# Translations: po/LINGUAS lists the languages; each po/<code>.po is checked
# and compiled to a message catalogue, and the catalogues are built into the
# lang room. The build says which entries a translation leaves out.
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)

file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS linguas REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" linguas "${linguas}")
set(template ${CMAKE_SOURCE_DIR}/po/mofurican.pot)
set(catalogs "")
foreach(code ${linguas})
  set(po ${CMAKE_SOURCE_DIR}/po/${code}.po)
  set(mo ${CMAKE_BINARY_DIR}/po/${code}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    COMMAND sh ${CMAKE_SOURCE_DIR}/po/report-missing ${po} ${template}
    DEPENDS ${po} ${template} ${CMAKE_SOURCE_DIR}/po/report-missing
    COMMENT "Compiling the ${code} translation")
  list(APPEND catalogs ${mo})
endforeach()

set(catalog_source ${CMAKE_BINARY_DIR}/lang/EmbeddedCatalogs.cpp)
add_custom_command(
  OUTPUT ${catalog_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lang
  COMMAND mofurican_embed ${catalog_source} lang/EmbeddedCatalogs.h embeddedCatalog ${catalogs}
  DEPENDS mofurican_embed ${catalogs}
  COMMENT "Embedding the translations")
target_sources(mofurican_lang PRIVATE ${catalog_source})

# A file about the game (the menu entry, the manual, ...) written from
# `template` with the languages built in: tools/languages says how.
function(mof_with_languages template output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND mofurican-languages ${template} ${output}
    DEPENDS mofurican-languages ${template}
    COMMENT "Writing ${output} with the game's languages")
endfunction()
