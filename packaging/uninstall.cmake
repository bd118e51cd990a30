# Removes what the last `cmake --install` from this build folder put in place, then the game's own
# folders once empty (folders it shares with other programs stay), and refreshes the caches.
# Usage: cmake -DPIPO_INSTALLED=<build>/installed.cmake -P uninstall.cmake
include("${PIPO_INSTALLED}" OPTIONAL RESULT_VARIABLE found)
if(NOT found)
  message(FATAL_ERROR "Nothing to uninstall: no `cmake --install` into a prefix was made from this build folder")
endif()

foreach(file IN LISTS installed_files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
foreach(folder IN LISTS installed_own_folders)
  file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    message(STATUS "Removing: ${folder}")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/desktop-caches.cmake")
refresh_desktop_caches("${installed_files}")
file(REMOVE "${PIPO_INSTALLED}")
