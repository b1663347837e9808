# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, and the Debian package CPack builds from it.
include(GNUInstallDirs)
set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/tallowick)

# The record the uninstall target works from: first which folders are new, last which files went in.
set(install_record ${CMAKE_CURRENT_BINARY_DIR}/install_record.cmake)
install(CODE "set(tallowick_install_folders \"${CMAKE_INSTALL_BINDIR};${man_dir};${doc_dir}\")
              set(tallowick_install_record \"${install_record}\")
              set(tallowick_record_step start)")
install(SCRIPT cmake/install_record.cmake)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -Drecord=${install_record} -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Uninstalling what the installs from this build folder put in")

install(TARGETS tallowick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (as the package is) drops the compiler's signature too, as Debian does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tallowick\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Compressed as Debian installs them: best compression, no name or time in the header.
function(install_compressed source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed/${destination}/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/compressed/${destination}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
  string(MAKE_C_IDENTIFIER "compress_${destination}_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

install_compressed(man/tallowick.1 ${man_dir})
install_compressed(packaging/changelog ${doc_dir})
install(FILES packaging/copyright DESTINATION ${doc_dir})
install(CODE "set(tallowick_record_step end)")
install(SCRIPT cmake/install_record.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallowick)
set(CPACK_PACKAGE_CONTACT "tallowick maintainers <maintainers@tallowick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan the beer and liquor for a party, and what it costs the host")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "tallowick asks the host seven questions about a party, remarks on each
answer, and says how many cases of beer to buy and whether the night costs
the host money or makes money once the door charge is counted.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_TALLOWICK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_time.cmake)
include(CPack)
