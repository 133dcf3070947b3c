# One version, from project(): the programs' --version (through the header
# mofurican/Version.h of the target mofurican_version), the manual page, the
# software-centre entry and the package.
configure_file(${CMAKE_SOURCE_DIR}/cmake/Version.h.in ${CMAKE_BINARY_DIR}/generated/mofurican/Version.h @ONLY)
add_library(mofurican_version INTERFACE)
target_include_directories(mofurican_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
