# The one description of the game, in English and Japanese:
# packaging/description.<en|ja>.txt, the summary on the first line, then a
# paragraph a line. Read into the package, the software-centre entry, the
# menu entry and the manual; tests/e2e/description.sh checks that the
# READMEs begin with it.

# `text` wrapped at 79 columns (the package's English: words between spaces).
function(mof_wrapped text out)
  string(REPLACE " " ";" words "${text}")
  set(wrapped "")
  set(line "")
  foreach(word ${words})
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER 79)
      string(APPEND wrapped "${line}\n")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${out} "${wrapped}${line}" PARENT_SCOPE)
endfunction()

set(MOF_DESCRIPTION_XML "")
foreach(lang en ja)
  set(description ${CMAKE_SOURCE_DIR}/packaging/description.${lang}.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${description})
  file(STRINGS ${description} lines ENCODING UTF-8)
  list(POP_FRONT lines MOF_SUMMARY_${lang})
  set(xml_lang "")
  if(lang STREQUAL ja)
    set(xml_lang " xml:lang=\"ja\"")
  endif()
  foreach(paragraph ${lines})
    string(APPEND MOF_DESCRIPTION_XML "    <p${xml_lang}>${paragraph}</p>\n")
  endforeach()
endforeach()

# English paragraphs: for the package wrapped, for the manual one a line.
set(MOF_DESCRIPTION_DEBIAN "")
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/description.en.txt lines ENCODING UTF-8)
list(POP_FRONT lines)
foreach(paragraph ${lines})
  mof_wrapped("${paragraph}" wrapped)
  if(MOF_DESCRIPTION_DEBIAN)
    string(APPEND MOF_DESCRIPTION_DEBIAN "\n\n")
  endif()
  string(APPEND MOF_DESCRIPTION_DEBIAN "${wrapped}")
endforeach()
list(JOIN lines "\n.PP\n" MOF_DESCRIPTION_ROFF)
