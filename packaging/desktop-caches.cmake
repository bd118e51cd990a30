# GTK reads an icon theme's folder through its icon-theme.cache when there is one, and an icon
# added to or taken from a size folder below leaves that cache stale: the menu shows no icon, or a
# missing one. Refresh the cache of every theme folder FILES touch that has one; make none where
# there is none, since GTK then reads the folders themselves.
# Menus watch their folders and need nothing; update-desktop-database only maps file types to the
# programs that open them, and the game opens no files.
function(refresh_desktop_caches files)
  set(themes)
  foreach(file IN LISTS files)
    if(file MATCHES "^(.*/icons/[^/]+)/[^/]+/[^/]+/[^/]+$")
      list(APPEND themes "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES themes)
  foreach(theme IN LISTS themes)
    if(NOT EXISTS "${theme}/icon-theme.cache")
      continue()
    endif()
    find_program(GTK_UPDATE_ICON_CACHE gtk-update-icon-cache)
    if(NOT GTK_UPDATE_ICON_CACHE)
      message(WARNING "${theme}/icon-theme.cache is now stale; gtk-update-icon-cache (package gtk-update-icon-cache) refreshes it")
      continue()
    endif()
    message(STATUS "Refreshing: ${theme}/icon-theme.cache")
    execute_process(COMMAND "${GTK_UPDATE_ICON_CACHE}" --force --quiet --ignore-theme-index "${theme}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(WARNING "gtk-update-icon-cache failed on ${theme}: ${failed}")
    endif()
  endforeach()
endfunction()
