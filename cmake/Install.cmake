# Installing the game, and its Debian package.
#
# The program lives in a private folder with se/ and bg/ beside it (it finds
# them from its own path), and a command on the path links to it.
# Upstream layout: bin/mofurican -> lib/mofurican/mofurican.
# Debian layout (MOF_DEBIAN_LAYOUT): games/mofurican -> lib/games/mofurican/mofurican.
include(GNUInstallDirs)

option(MOF_DEBIAN_LAYOUT "Lay the game out as Debian lays out games (/usr/games, /usr/lib/games)" OFF)
if(MOF_DEBIAN_LAYOUT)
  set(mof_command_dir games)
  set(mof_private_dir lib/games/mofurican)
else()
  set(mof_command_dir ${CMAKE_INSTALL_BINDIR})
  set(mof_private_dir ${CMAKE_INSTALL_LIBDIR}/mofurican)
endif()

set(mof_app_id io.github.mofurican.Mofurican)
set(mof_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(mof_staged ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS mofurican RUNTIME DESTINATION ${mof_private_dir})
install(DIRECTORY ${CMAKE_BINARY_DIR}/se DESTINATION ${mof_private_dir} FILES_MATCHING PATTERN "*.wav")
install(DIRECTORY ${CMAKE_BINARY_DIR}/bg DESTINATION ${mof_private_dir} FILES_MATCHING PATTERN "*.mid")

# The command: a relative link, so the tree works wherever it is unpacked.
cmake_path(ABSOLUTE_PATH mof_command_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE mof_command_full)
cmake_path(ABSOLUTE_PATH mof_private_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE mof_private_full)
file(RELATIVE_PATH mof_link_target ${mof_command_full} ${mof_private_full}/mofurican)
file(MAKE_DIRECTORY ${mof_staged})
file(CREATE_LINK ${mof_link_target} ${mof_staged}/mofurican SYMBOLIC)
install(FILES ${mof_staged}/mofurican DESTINATION ${mof_command_dir})

# Menu entry, icons, software-centre entry, manual: each lists the game's
# languages.
include(${CMAKE_SOURCE_DIR}/cmake/Description.cmake)
configure_file(${mof_packaging}/${mof_app_id}.desktop.in ${mof_staged}/desktop.in @ONLY)
mof_with_languages(${mof_staged}/desktop.in ${mof_staged}/${mof_app_id}.desktop)
install(FILES ${mof_staged}/${mof_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${mof_packaging}/icons/${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${mof_app_id}.png)
endforeach()
configure_file(${mof_packaging}/${mof_app_id}.metainfo.xml.in ${mof_staged}/metainfo.xml.in @ONLY)
mof_with_languages(${mof_staged}/metainfo.xml.in ${mof_staged}/${mof_app_id}.metainfo.xml)
install(FILES ${mof_staged}/${mof_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(${mof_packaging}/mofurican.6.in ${mof_staged}/mofurican.6.in @ONLY)
mof_with_languages(${mof_staged}/mofurican.6.in ${mof_staged}/mofurican.6)
add_custom_command(OUTPUT ${mof_staged}/mofurican.6.gz
  COMMAND gzip -9n -c ${mof_staged}/mofurican.6 > ${mof_staged}/mofurican.6.gz
  DEPENDS ${mof_staged}/mofurican.6
  COMMENT "Compressing the manual page")
add_custom_target(mofurican_about_files ALL DEPENDS ${mof_staged}/mofurican.6.gz ${mof_staged}/${mof_app_id}.desktop
  ${mof_staged}/${mof_app_id}.metainfo.xml)
install(FILES ${mof_staged}/mofurican.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: scripts/make-deb.
set(CPACK_PACKAGE_NAME mofurican)
set(CPACK_PACKAGE_VENDOR "Mofurican Studio")
set(CPACK_PACKAGE_CONTACT "Mofurican Studio <studio@mofurican.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${MOF_SUMMARY_en}")
set(CPACK_PACKAGE_DESCRIPTION "${MOF_DESCRIPTION_DEBIAN}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game takes any Japanese gothic face and any General MIDI soundfont, these first.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic, timgm6mb-soundfont | sf2-soundfont-gm")
# The English game's Latin letters; without it the Japanese face draws them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
