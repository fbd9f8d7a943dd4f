# Fails when a room of the design engine includes a room above it.
#   cmake -DSOURCE_DIR=<repository> -DROOMS=sky,faces,... -P room_includes.cmake
# ROOMS lists design/'s rooms from the bottom up, as design/CMakeLists.txt
# builds them; a file of a room may include its own room and those before
# it in the list.
if(NOT SOURCE_DIR OR NOT ROOMS)
  message(FATAL_ERROR "room_includes.cmake needs SOURCE_DIR and ROOMS")
endif()
string(REPLACE "," ";" ROOMS "${ROOMS}")

set(upward "")
set(level 0)
foreach(room IN LISTS ROOMS)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/design/${room}/*.h ${SOURCE_DIR}/design/${room}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"design/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"design/([^/\"]*)/?.*$" "\\1" target "${line}")
      list(FIND ROOMS "${target}" targetLevel)
      if(targetLevel EQUAL -1)
        list(APPEND upward "${source}: ${line} (no room design/${target}/)")
      elseif(targetLevel GREATER level)
        list(APPEND upward "${source}: ${line} (design/${target}/ stands above design/${room}/)")
      endif()
    endforeach()
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

if(upward)
  list(JOIN upward "\n" text)
  message(FATAL_ERROR "upward includes between design/'s rooms:\n${text}")
endif()
