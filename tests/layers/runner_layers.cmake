# The Runner's layers: each folder of runner/ may include its own headers and
# those of the folders listed before it, never one listed after it or beside
# it on the same line. Run as `cmake -DSOURCE_DIR=<top of the tree> -P
# runner_layers.cmake`; it fails and names every include that goes upwards.
set(layers
  "text"
  "state"
  "output"
  "world"
  "turn"
  "game"
  "tools"
  "scripted terminal window web"
  "app")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The rank of each folder: its line in the list above.
set(rank 0)
set(folders)
foreach(line ${layers})
  string(REPLACE " " ";" names "${line}")
  foreach(name ${names})
    set(rank_of_${name} ${rank})
    list(APPEND folders ${name})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

set(faults 0)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/runner ${SOURCE_DIR}/runner/*.h ${SOURCE_DIR}/runner/*.cpp)
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(folder STREQUAL source)
    message(SEND_ERROR "runner/${source}: a file of the Runner outside its layer folders")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  if(NOT DEFINED rank_of_${folder})
    message(SEND_ERROR "runner/${folder}/: a folder that is not in the layer list")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/runner/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"runner/")
  foreach(include ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"runner/([^/\"]+).*$" "\\1" included "${include}")
    if(included STREQUAL folder)
      continue()
    endif()
    if(NOT DEFINED rank_of_${included} OR NOT rank_of_${included} LESS rank_of_${folder})
      message(SEND_ERROR "runner/${source} (${folder}) includes runner/${included}/, which is not below it: ${include}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} includes break the Runner's layers")
endif()
list(LENGTH sources checked)
message(STATUS "The Runner's layers hold: ${checked} files checked")
