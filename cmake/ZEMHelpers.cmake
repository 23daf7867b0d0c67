include_guard(GLOBAL)

# A platform stand-in: every .cpp of Platform/<folder> becomes lib<name>.so.
function(zem_platform_library name folder)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Platform/${folder}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_library(${name} SHARED ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/Platform/${folder})
  foreach(_dep IN LISTS ARGN)
    if(TARGET ${_dep})
      target_link_libraries(${name} PUBLIC ${_dep})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
  target_compile_definitions(${name} PRIVATE
    ZEM_DEFAULT_MODULE_DIR="${ZEM_MODULE_DIR}"
    ZEM_DEFAULT_RESOURCE_DIR="${ZEM_RESOURCE_DIR}")
endfunction()

# A module loaded by name at run time (lib<name>.so in the module folder).
function(zem_add_module name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ZEM_MODULE_DIR})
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
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${_env}")
endfunction()
