include_guard(GLOBAL)
include(GNUInstallDirs)

# Where the install puts things, relative to its prefix; the run paths and
# the library's own look-ups are relative too, so an installed tree works
# wherever it is put.
set(ZEM_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/ZEMApplicationFrame)
set(ZEM_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/ZEMApplicationFrame/modules)
set(ZEM_INSTALL_RESOURCEDIR ${CMAKE_INSTALL_DATADIR}/ZEMApplicationFrame/resources)
set(ZEM_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZEMApplicationFrame)

# The run path of an installed binary of folder dir to the installed libraries.
function(zem_install_rpath target dir)
  file(RELATIVE_PATH _rel /_/${dir} /_/${CMAKE_INSTALL_LIBDIR})
  string(REGEX REPLACE "/$" "" _rel "${_rel}")
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${_rel}")
endfunction()

# An exported library: its headers under one include folder, its target in
# the CMake package.
function(zem_install_library name)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  target_compile_features(${name} PUBLIC cxx_std_20)
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
  set_property(GLOBAL APPEND PROPERTY ZEM_EXPORTED_LIBRARIES ${name})
  install(TARGETS ${name} EXPORT ZEMApplicationFrameTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${ZEM_INSTALL_INCLUDEDIR})
  install(FILES ${ARG_HEADERS} DESTINATION ${ZEM_INSTALL_INCLUDEDIR})
endfunction()

# A platform stand-in: every .cpp of Platform/<folder> becomes lib<name>.so.
function(zem_platform_library name folder)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Platform/${folder}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_library(${name} SHARED ${_src})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/Platform/${folder}>)
  file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Platform/${folder}/*.h)
  zem_install_library(${name} HEADERS ${_headers})
  foreach(_dep IN LISTS ARGN)
    if(TARGET ${_dep})
      target_link_libraries(${name} PUBLIC ${_dep})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
  target_compile_definitions(${name} PRIVATE
    ZEM_DEFAULT_MODULE_DIR="${ZEM_MODULE_DIR}"
    ZEM_DEFAULT_RESOURCE_DIR="${ZEM_RESOURCE_DIR}"
    ZEM_BUILD_LIBRARY_DIR="${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
    ZEM_INSTALL_LIBDIR="${CMAKE_INSTALL_LIBDIR}"
    ZEM_INSTALL_MODULE_DIR="${ZEM_INSTALL_MODULEDIR}"
    ZEM_INSTALL_RESOURCE_DIR="${ZEM_INSTALL_RESOURCEDIR}")
endfunction()

# A module loaded by name at run time (lib<name>.so in the module folder).
function(zem_add_module name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZEM_MODULE_DIR})
  zem_install_rpath(${name} ${ZEM_INSTALL_MODULEDIR})
endfunction()

# A GoogleTest suite; each test runs in its own process with the module
# folder and the test resources set, and a built orvix keeps to its console.
function(zem_add_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;MODULES;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zem_test_support GTest::gtest_main GTest::gmock)
  if(ARG_MODULES)
    add_dependencies(${name} ${ARG_MODULES})
  endif()
  set(_env "ZEM_MODULE_PATH=${ZEM_MODULE_DIR}" "ZEM_TEST_RESOURCES=${CMAKE_SOURCE_DIR}/tests/resources"
           "ZEM_DISPLAY=console" ${ARG_ENVIRONMENT})
  # The discovered tests' ENVIRONMENT property keeps only the first entry of
  # a list, so the tests (and their listing) run through `cmake -E env`.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${_env}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
