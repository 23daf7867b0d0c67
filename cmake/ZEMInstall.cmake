# The install: the CMake package (imported targets ZEMApplicationFrame::<lib>),
# a pkg-config file beside it, the catalogues, and the Debian package.
include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

set(ZEM_VERSION 0.1.0)

install(EXPORT ZEMApplicationFrameTargets NAMESPACE ZEMApplicationFrame::
  DESTINATION ${ZEM_INSTALL_CMAKEDIR})
if(TARGET ZEMDesktop)
  set(ZEM_EXPORTS_DESKTOP TRUE)
else()
  set(ZEM_EXPORTS_DESKTOP FALSE)
endif()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZEMApplicationFrameConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ZEMApplicationFrameConfig.cmake
  INSTALL_DESTINATION ${ZEM_INSTALL_CMAKEDIR}
  PATH_VARS ZEM_INSTALL_MODULEDIR ZEM_INSTALL_RESOURCEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/ZEMApplicationFrameConfigVersion.cmake
  VERSION ${ZEM_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/ZEMApplicationFrameConfig.cmake
              ${CMAKE_BINARY_DIR}/ZEMApplicationFrameConfigVersion.cmake
  DESTINATION ${ZEM_INSTALL_CMAKEDIR})

# pkg-config: the prefix is found from the file's own place.
set(_zem_pcdir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH _zem_pc_prefix /_/${_zem_pcdir} /_)
string(REGEX REPLACE "/$" "" _zem_pc_prefix "${_zem_pc_prefix}")
get_property(_zem_libs GLOBAL PROPERTY ZEM_EXPORTED_LIBRARIES)
# The desktop display is the host's, on Qt: a module linked by the flags
# would load Qt for nothing.
list(REMOVE_ITEM _zem_libs ZEMApplicationFrame ZEMDesktop)
list(PREPEND _zem_libs ZEMApplicationFrame)
list(TRANSFORM _zem_libs PREPEND -l)
list(JOIN _zem_libs " " ZEM_PC_LIBS)
set(ZEM_PC_PREFIX "\${pcfiledir}/${_zem_pc_prefix}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ZEMApplicationFrame.pc.in ${CMAKE_BINARY_DIR}/ZEMApplicationFrame.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/ZEMApplicationFrame.pc DESTINATION ${_zem_pcdir})

# Every catalogue of resources/, whatever is added there.
install(DIRECTORY ${ZEM_RESOURCE_DIR}/ DESTINATION ${ZEM_INSTALL_RESOURCEDIR})

# A Debian package is made of a release build only: a sanitizer build's
# binaries need the sanitizer runtimes and are no one's install.
if(ZEM_SANITIZE OR ZEM_FUZZ)
  return()
endif()
set(CPACK_PACKAGE_NAME zemapplicationframe)
set(CPACK_PACKAGE_VERSION ${ZEM_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvix")
set(CPACK_PACKAGE_CONTACT "Orvix developers <orvix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Application frame of the Orvix 3D design product, its host and sample modules")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# Dependencies on the runtime libraries the binaries link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_GENERATOR DEB)
include(CPack)
