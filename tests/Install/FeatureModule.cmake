# examples/feature-module configured and built against the installed
# package only, its module folder handed to the installed orvix, whose
# console then shows the module's toolbar and runs its commands.
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
set(_build ${SCRATCH}/feature-module)
file(REMOVE_RECURSE ${_build} ${SCRATCH}/feature-settings)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/feature-module -B ${_build} ${CONSUMER_ARGS})
run(${CMAKE_COMMAND} --build ${_build} --parallel 2)
# Into a module folder of its own, away from its build folder.
run(${CMAKE_COMMAND} --install ${_build} --prefix ${SCRATCH}/gear-modules)
file(REMOVE_RECURSE ${_build})

# Runs an installed orvix with the console input given, as a user without a
# display would; no variable of the frame is set but the settings folder and
# the module folder.
function(orvix program input out)
  file(WRITE ${SCRATCH}/console-input "${input}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=ZEM_RESOURCE_PATH --unset=ZEM_LANGUAGE --unset=ZEM_TRACE
            --unset=ZEM_DISPLAY --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ZEM_SETTINGS_DIR=${SCRATCH}/feature-settings ${ARGN} ${program}
    INPUT_FILE ${SCRATCH}/console-input OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "orvix ended with ${_rc}\n${_out}\n${_err}")
  endif()
  set(${out} "${_out}\n${_err}" PARENT_SCOPE)
endfunction()

function(expect text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no \"${pattern}\" in\n${text}")
  endif()
endfunction()

# Without any module folder of its own: the installation's sample modules
# and catalogues.
orvix(${PREFIX}/bin/orvix "quit\n" _plain --unset=ZEM_MODULE_PATH)
expect("${_plain}" "toolbar ProductStructureToolbar" "the installed sample workshop")
expect("${_plain}" "windows: \\*Product1" "the start document")
expect("${_plain}" "menu bar: Start \\| File" "the installed catalogues' titles")

# A copy of the tree without its general catalogue and its module list: the
# copy reads its own folders, not those it was installed from.
set(_copy ${SCRATCH}/copy)
file(REMOVE_RECURSE ${_copy})
file(COPY ${PREFIX}/ DESTINATION ${_copy})
file(REMOVE ${_copy}/share/ZEMApplicationFrame/resources/msgcatalog/General.ZEMNls
            ${_copy}/lib/ZEMApplicationFrame/modules/Orvix.ZEMDic)
orvix(${_copy}/bin/orvix "quit\n" _bare --unset=ZEM_MODULE_PATH)
file(REMOVE_RECURSE ${_copy})
expect("${_bare}" "menu bar: START \\| FILE" "the copy's catalogues")
if(_bare MATCHES "ProductStructureToolbar")
  message(FATAL_ERROR "the copy loaded the sample workshop from a list it does not hold:\n${_bare}")
endif()

orvix(${PREFIX}/bin/orvix "run FileNew Gear\npress Add Tooth\npress Add Tooth\npress Remove Tooth\nquit\n" _gear
      ZEM_MODULE_PATH=${SCRATCH}/gear-modules)
expect("${_gear}" "toolbar GearToolbar \\(top\\): Add Tooth \\| Remove Tooth" "the module's toolbar with its titles")
expect("${_gear}" "Gear: 13 teeth.*Gear: 14 teeth.*Gear: 13 teeth" "the module's commands")
