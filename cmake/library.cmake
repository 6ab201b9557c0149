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
  get_target_property(folder ${library} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  install(FILES ${headers} DESTINATION ${LIBRARY_INCLUDEDIR}/${folder} COMPONENT library)
  string(APPEND LIBRARY_LINK_FLAGS " -llistmule_${library}")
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
