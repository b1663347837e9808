# SPDX-License-Identifier: MIT
# Keeps a record of what installs from this build folder put where, the folders they made
# included, whatever the prefix and under DESTDIR too, so that the uninstall target takes it
# all away again.
# Called at install time: tallowick_record_step is "start" before the other install rules
# (which folders do not exist yet) and "end" after them (which files went in). A relative
# prefix or DESTDIR is taken from the current folder, as the install takes it, and recorded
# whole, so that the uninstall target finds it from the build folder.

if(tallowick_record_step STREQUAL "start")
  # A package build stages its files under the build folder: that is no install to record.
  set(tallowick_recording TRUE)
  if("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" MATCHES "/_CPack_Packages/")
    set(tallowick_recording FALSE)
  endif()
  set(tallowick_new_folders)
  foreach(folder IN LISTS tallowick_install_folders)
    get_filename_component(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}" ABSOLUTE)
    while(NOT IS_DIRECTORY "${path}")
      list(APPEND tallowick_new_folders "${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
elseif(tallowick_recording)
  # Added to what earlier installs from this build folder recorded, so that installing again
  # over them, or elsewhere, still leaves nothing behind once uninstalled. The record is a
  # script that sets recorded_files and recorded_folders.
  set(recorded_files)
  set(recorded_folders)
  if(EXISTS "${tallowick_install_record}")
    include("${tallowick_install_record}")
  endif()
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    get_filename_component(file "$ENV{DESTDIR}${file}" ABSOLUTE)
    list(APPEND recorded_files "${file}")
  endforeach()
  list(APPEND recorded_folders ${tallowick_new_folders})
  list(REMOVE_DUPLICATES recorded_files)
  list(REMOVE_DUPLICATES recorded_folders)
  # Deepest first, so that each folder is empty by the time it is removed.
  list(SORT recorded_folders ORDER DESCENDING)
  file(WRITE "${tallowick_install_record}" "set(recorded_files [==[${recorded_files}]==])
set(recorded_folders [==[${recorded_folders}]==])
")
endif()
