# Writes the site's service worker, SITE/sw.js, from TEMPLATE: the list of
# every file of the site and a cache name made from their contents, so that
# each different build has a cache of its own.
#   cmake -DSITE=folder -DTEMPLATE=web/sw.js.in -P cmake/SiteCache.cmake
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js)
list(SORT site_files)
set(sums "")
set(files "  './',\n")
foreach(f ${site_files})
  file(SHA256 ${SITE}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
  string(APPEND files "  './${f}',\n")
endforeach()
string(SHA256 build "${sums}")
string(SUBSTRING ${build} 0 16 build)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
