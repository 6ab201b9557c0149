# The library as other programs see it: targets listmule::<name> (also inside
# this build, so the examples link the same names either way), archives named
# liblistmule_<name>.a, headers under include/listmule/ in the folders the
# sources include them by, a CMake package and a pkg-config file.
include(CMakePackageConfigHelpers)

set(LIBRARY_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/listmule)
set(LIBRARY_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/listmule)
set(LIBRARY_LINK_FLAGS "")
foreach(library ${LIBRARY_TARGETS})
  add_library(listmule::${library} ALIAS ${library})
  set_target_properties(${library} PROPERTIES OUTPUT_NAME listmule_${library} EXPORT_NAME ${library})
  target_include_directories(${library} INTERFACE $<INSTALL_INTERFACE:${LIBRARY_INCLUDEDIR}>)
  string(APPEND LIBRARY_LINK_FLAGS " -llistmule_${library}")
endforeach()

# Only the public contract is installed, the headers the reference documents
# (docs/Doxyfile): what a program or its tests include, with what those
# include in turn (.ci/install-check compiles each one on its own), and the
# device table. The terminal device's internals stay private to the library.
set(LIBRARY_PUBLIC_HEADERS
  screen/screen.h screen/window.h screen/draw.h screen/effects.h screen/output.h
  screen/key_codes.h screen/keyboard.h screen/mouse.h screen/window_move.h
  screen/startup.h screen/video.h screen/console.h screen/lib_alloc.h
  screen/platform.h screen/device.h screen/mouse_queue.h
  forms/forms.h forms/fields.h forms/conversion.h forms/editors.h
  forms/field_display.h forms/form_reader.h forms/pick_list.h
  screen/charset/cp437.h screen/charset/utf8.h
  screen/memory/memory_device.h
  screen/terminal/terminal_device.h)
foreach(header ${LIBRARY_PUBLIC_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${LIBRARY_INCLUDEDIR}/${folder} COMPONENT library)
endforeach()

install(TARGETS ${LIBRARY_TARGETS} EXPORT listmuleTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
install(EXPORT listmuleTargets NAMESPACE listmule:: DESTINATION ${LIBRARY_CMAKEDIR} COMPONENT library)

configure_package_config_file(cmake/listmuleConfig.cmake.in
  ${PROJECT_BINARY_DIR}/listmuleConfig.cmake INSTALL_DESTINATION ${LIBRARY_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/listmuleConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/listmuleConfig.cmake ${PROJECT_BINARY_DIR}/listmuleConfigVersion.cmake
  DESTINATION ${LIBRARY_CMAKEDIR} COMPONENT library)

# The pkg-config file finds the prefix from its own place, so an installed tree
# can be moved.
set(LIBRARY_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH LIBRARY_PREFIX_FROM_PKGCONFIG /${LIBRARY_PKGCONFIGDIR} /)
string(REGEX REPLACE "/$" "" LIBRARY_PREFIX_FROM_PKGCONFIG ${LIBRARY_PREFIX_FROM_PKGCONFIG})
configure_file(cmake/listmule.pc.in ${PROJECT_BINARY_DIR}/listmule.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/listmule.pc DESTINATION ${LIBRARY_PKGCONFIGDIR} COMPONENT library)
