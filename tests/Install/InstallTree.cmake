# cmake --install into a scratch prefix, then the prefix moved elsewhere:
# everything an installed tree must hold is there.
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
file(REMOVE_RECURSE ${SCRATCH})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/installed)
file(MAKE_DIRECTORY ${SCRATCH}/moved)
file(RENAME ${SCRATCH}/installed ${PREFIX})

set(_expected
    bin/orvix
    lib/libZEMApplicationFrame.so lib/libZEMSystem.so lib/libZEMCommand.so lib/libZEMDialog.so
    include/ZEMApplicationFrame/ZEMApplicationFrame.h include/ZEMApplicationFrame/ZEMCmdWorkshop.h
    include/ZEMApplicationFrame/ZEMCommand.h include/ZEMApplicationFrame/ZEMBaseUnknown.h
    lib/cmake/ZEMApplicationFrame/ZEMApplicationFrameConfig.cmake
    lib/cmake/ZEMApplicationFrame/ZEMApplicationFrameConfigVersion.cmake
    lib/cmake/ZEMApplicationFrame/ZEMApplicationFrameTargets.cmake
    lib/pkgconfig/ZEMApplicationFrame.pc
    lib/ZEMApplicationFrame/modules/libZEMProductWorkshop.so lib/ZEMApplicationFrame/modules/libZEMFileMenu.so
    lib/ZEMApplicationFrame/modules/Orvix.ZEMDic
    share/ZEMApplicationFrame/resources/msgcatalog/Product.ZEMNls)
# The desktop display, where Qt was found.
if(DESKTOP)
  list(APPEND _expected lib/libZEMDesktop.so include/ZEMApplicationFrame/ZEMDesktopDisplay.h)
endif()
foreach(_file IN LISTS _expected)
  if(NOT EXISTS ${PREFIX}/${_file})
    message(FATAL_ERROR "not installed: ${_file}")
  endif()
endforeach()
# Every catalogue of the sources, and nothing of the tests.
file(GLOB_RECURSE _catalogues RELATIVE ${SOURCE_DIR}/resources ${SOURCE_DIR}/resources/*)
foreach(_file IN LISTS _catalogues)
  if(NOT EXISTS ${PREFIX}/share/ZEMApplicationFrame/resources/${_file})
    message(FATAL_ERROR "catalogue not installed: ${_file}")
  endif()
endforeach()
file(GLOB _test_modules ${PREFIX}/lib/ZEMApplicationFrame/modules/lib*Tst* ${PREFIX}/lib/ZEMApplicationFrame/modules/lib*Test*)
if(_test_modules)
  message(FATAL_ERROR "test modules installed: ${_test_modules}")
endif()

# The pkg-config file answers for the moved tree.
find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${PREFIX}/lib/pkgconfig
                          ${PKG_CONFIG} --cflags --libs ZEMApplicationFrame
                  OUTPUT_VARIABLE _pc RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0 OR NOT _pc MATCHES "-I${PREFIX}/lib/pkgconfig/../../include/ZEMApplicationFrame"
     OR NOT _pc MATCHES "-lZEMApplicationFrame" OR NOT _pc MATCHES "-lZEMSystem" OR _pc MATCHES "-lZEMDesktop")
    message(FATAL_ERROR "pkg-config answers (${_rc}): ${_pc}")
  endif()
endif()
