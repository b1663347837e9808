# SPDX-License-Identifier: MIT
# Keeps a record of what an install put where, the folders it made included, whatever the
# prefix and under DESTDIR too, so that the uninstall target takes it all away again.
# Called at install time: tallowick_record_step is "start" before the other install rules
# (which folders do not exist yet) and "end" after them (which files went in).

if(tallowick_record_step STREQUAL "start")
  # A package build stages its files under the build folder: that is no install to record.
  set(tallowick_recording TRUE)
  if("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" MATCHES "/_CPack_Packages/")
    set(tallowick_recording FALSE)
  endif()
  set(tallowick_new_folders)
  foreach(folder IN LISTS tallowick_install_folders)
    set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
    while(NOT IS_DIRECTORY "${path}")
      list(APPEND tallowick_new_folders "${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
elseif(tallowick_recording)
  set(record "")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    string(APPEND record "file $ENV{DESTDIR}${file}\n")
  endforeach()
  # Deepest first, so that each folder is empty by the time it is removed.
  list(REMOVE_DUPLICATES tallowick_new_folders)
  list(SORT tallowick_new_folders ORDER DESCENDING)
  foreach(folder IN LISTS tallowick_new_folders)
    string(APPEND record "folder ${folder}\n")
  endforeach()
  file(WRITE "${tallowick_install_record}" "${record}")
endif()
