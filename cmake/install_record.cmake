# SPDX-License-Identifier: MIT
# Keeps a record of what installs from this build folder put where, the folders they made
# included, whatever the prefix and under DESTDIR too, so that the uninstall target takes it
# all away again.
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
  # Added to what earlier installs from this build folder recorded, so that installing again
  # over them, or elsewhere, still leaves nothing behind once uninstalled.
  set(files)
  set(folders "${tallowick_new_folders}")
  if(EXISTS "${tallowick_install_record}")
    file(STRINGS "${tallowick_install_record}" earlier REGEX "^file ")
    list(TRANSFORM earlier REPLACE "^file " "")
    list(APPEND files ${earlier})
    file(STRINGS "${tallowick_install_record}" earlier REGEX "^folder ")
    list(TRANSFORM earlier REPLACE "^folder " "")
    list(APPEND folders ${earlier})
  endif()
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND files "$ENV{DESTDIR}${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(REMOVE_DUPLICATES folders)
  # Deepest first, so that each folder is empty by the time it is removed.
  list(SORT folders ORDER DESCENDING)
  list(TRANSFORM files PREPEND "file ")
  list(TRANSFORM folders PREPEND "folder ")
  list(JOIN files "\n" record)
  if(folders)
    list(JOIN folders "\n" folder_lines)
    string(APPEND record "\n${folder_lines}")
  endif()
  file(WRITE "${tallowick_install_record}" "${record}\n")
endif()
