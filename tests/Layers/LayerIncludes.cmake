# Which module of the frame may include which: reads every #include line of
# the modules' sources and of the platform stand-ins and reports each include
# the table below does not allow, with its file and line.
#
#   cmake -DROOT=<source tree> -P LayerIncludes.cmake
#
# An included file belongs to the module whose src folder holds it; an
# exported header to the module whose src folder holds the source of the
# same name, and its own includes are judged as that module's; an exported
# header without a source ("header-only") to no module: every module may
# include it, and it includes what the command model may. Other includes
# (the standard library, the system) are not judged.
cmake_minimum_required(VERSION 3.25)

# The layers, lowest first. A module may include its own layer and the
# layers below it.
set(_layers
  "Platform"
  "HelpAndDoc.m;Ole.m"
  "Headers.m"
  "QX0WIN.m;ImmersiveToolbars.m;VRCustomize.m"
  "ModelAndReps.m"
  "QX0FRAME.m"
  "WindowsAndViews.m;QX0VWTLB.m;ZEMAfrSDOView.m"
  "UndoRedo.m;WorkshopsAndWorkbenches.m;Palette.m"
  "EditAndUIActive.m;QX0SCCP.m;QX0APPLI.m;Mentorix.m")
# The command model sits below the frame: its rows name exactly what it may
# include (the access nodes make their immersive representations).
set(_command_model Platform HelpAndDoc.m Headers.m ModelAndReps.m ImmersiveToolbars.m)
set(_rows_Headers.m ${_command_model})
set(_rows_ModelAndReps.m ${_command_model})
set(_rows_header-only ${_command_model})
# The rows that fail the test. The others are written down and reported;
# each is held once its module no longer reaches upwards.
set(_strict Headers.m ModelAndReps.m header-only)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the source tree) is not set")
endif()
set(_frame ${ROOT}/ApplicationFrame)

# Every module's allowed list, from the layers unless its row says.
set(_below "")
set(_modules "")
foreach(_layer IN LISTS _layers)
  set(_members ${_layer})
  list(APPEND _below ${_members})
  foreach(_module IN LISTS _members)
    list(APPEND _modules ${_module})
    if(NOT DEFINED _rows_${_module})
      set(_rows_${_module} ${_below})
    endif()
  endforeach()
endforeach()

# Where each file name belongs.
file(GLOB _module_dirs LIST_DIRECTORIES true ${_frame}/*.m)
foreach(_dir IN LISTS _module_dirs)
  get_filename_component(_module ${_dir} NAME)
  if(NOT _module IN_LIST _modules)
    message(SEND_ERROR "${_module}: a module the table of layers does not list")
  endif()
  file(GLOB _files ${_dir}/src/*)
  foreach(_file IN LISTS _files)
    get_filename_component(_name ${_file} NAME)
    set(_owner_${_name} ${_module})
    list(APPEND _sources_${_module} ${_file})
  endforeach()
endforeach()
file(GLOB _exported ${_frame}/PublicInterfaces/*.h)
foreach(_file IN LISTS _exported)
  get_filename_component(_name ${_file} NAME)
  get_filename_component(_stem ${_file} NAME_WE)
  if(DEFINED _owner_${_stem}.cpp)
    set(_owner_${_name} ${_owner_${_stem}.cpp})
    list(APPEND _sources_${_owner_${_stem}.cpp} ${_file})
  else()
    set(_owner_${_name} "")
    list(APPEND _sources_header-only ${_file})
  endif()
endforeach()
file(GLOB_RECURSE _platform ${ROOT}/Platform/*.h ${ROOT}/Platform/*.cpp)
foreach(_file IN LISTS _platform)
  get_filename_component(_name ${_file} NAME)
  if(NOT DEFINED _owner_${_name})
    set(_owner_${_name} Platform)
  endif()
endforeach()
set(_sources_Platform ${_platform})
list(APPEND _modules header-only)

set(_refused 0)
set(_reported 0)
foreach(_module IN LISTS _modules)
  set(_allowed ${_rows_${_module}})
  foreach(_file IN LISTS _sources_${_module})
    file(READ ${_file} _text)
    # One list element per line: the characters lists give meaning to first.
    string(REPLACE ";" "," _text "${_text}")
    string(REPLACE "[" "(" _text "${_text}")
    string(REPLACE "]" ")" _text "${_text}")
    string(REPLACE "\\" "/" _text "${_text}")
    string(REPLACE "\n" ";" _lines "${_text}")
    set(_number 0)
    file(RELATIVE_PATH _shown ${ROOT} ${_file})
    foreach(_line IN LISTS _lines)
      math(EXPR _number "${_number} + 1")
      if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      get_filename_component(_name "${CMAKE_MATCH_1}" NAME)
      if(NOT DEFINED _owner_${_name})
        continue()
      endif()
      set(_owner "${_owner_${_name}}")
      if(_owner STREQUAL "" OR _owner IN_LIST _allowed)
        continue()
      endif()
      if(_module IN_LIST _strict)
        message(NOTICE "${_shown}:${_number}: includes ${_name} of ${_owner}, which ${_module} may not include")
        math(EXPR _refused "${_refused} + 1")
      else()
        message(STATUS "(not held yet) ${_shown}:${_number}: includes ${_name} of ${_owner}, above ${_module}")
        math(EXPR _reported "${_reported} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

message(STATUS "${_reported} includes above their module in the rows not held yet")
if(_refused GREATER 0)
  message(FATAL_ERROR "${_refused} includes the layers do not allow")
endif()
