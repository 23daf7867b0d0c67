# What the install scripts share: the moved prefix, and running a command
# that must succeed.
set(PREFIX ${SCRATCH}/moved/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "failed (${_rc}): ${ARGN}\n${_out}\n${_err}")
  endif()
endfunction()

# The example's and the header check's configure: the frame's compiler;
# against a sanitizer build, the sanitizer runtime linked first.
set(CONSUMER_ARGS -G Ninja -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${PREFIX})
if(SANITIZE)
  list(APPEND CONSUMER_ARGS -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined
                            -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined)
endif()
