# Runs at the end of `cmake --install`. An install staged for a package (DESTDIR, as CPack makes
# the .deb) is left alone: the package manager lists the files itself and its triggers refresh the
# caches. CMake's own install_manifest.txt is no record to uninstall by, since every install
# rewrites it, CPack's staging included.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

set(own_folders)
foreach(folder IN LISTS PIPO_OWN_FOLDERS)
  list(APPEND own_folders "${CMAKE_INSTALL_PREFIX}/${folder}")
endforeach()
set(files ${CMAKE_INSTALL_MANIFEST_FILES})
list(REMOVE_DUPLICATES files)
file(WRITE "${PIPO_INSTALLED}"
     "# What the last `cmake --install` from this build folder put in place; the uninstall target removes it.\n"
     "set(installed_files \"${files}\")\n"
     "set(installed_own_folders \"${own_folders}\")\n")

include("${CMAKE_CURRENT_LIST_DIR}/desktop-caches.cmake")
refresh_desktop_caches("${files}")
