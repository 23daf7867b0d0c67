# Every installed header compiled on its own, linked against the installed
# targets.
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
set(_build ${SCRATCH}/headers-alone)
file(REMOVE_RECURSE ${_build})
# Without optimisation or debug information: only whether they compile and link counts.
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/headers -B ${_build} ${CONSUMER_ARGS} -DCMAKE_BUILD_TYPE=)
run(${CMAKE_COMMAND} --build ${_build} --parallel 4)
run(${_build}/zem_headers_alone)
