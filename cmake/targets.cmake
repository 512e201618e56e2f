# Helpers that make a target from every source file below a folder.

set(GLIMMET_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp> <glm/geometric.hpp>)

# glimmet_precompile(TARGET [HEADER...]) precompiles the common headers and those given.
function(glimmet_precompile name)
  set(headers ${GLIMMET_COMMON_HEADERS} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
       "${headers} ${Fmt_VERSION} ${GTest_VERSION}")
endfunction()

# glimmet_sources(VARIABLE FOLDERS [EXCLUDE REGEX])
function(glimmet_sources variable folders)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "")
  list(TRANSFORM folders APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folders})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# glimmet_library(NAME FOLDER [EXCLUDE REGEX] [PUBLIC LIBRARY...] [PRIVATE LIBRARY...])
function(glimmet_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "PUBLIC;PRIVATE")
  glimmet_sources(sources ${folder} EXCLUDE ${arg_EXCLUDE})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  glimmet_precompile(${name})
endfunction()

# glimmet_tests(NAME FOLDERS LIBRARY...)
function(glimmet_tests name folders)
  glimmet_sources(sources "${folders}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  glimmet_precompile(${name} <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name} TIMEOUT 300)
endfunction()

# glimmet_needs_content(TARGET...): building these programs also bakes the content that they load.
function(glimmet_needs_content)
  foreach(program IN LISTS ARGN)
    if(TARGET ${program})
      add_dependencies(${program} content)
    endif()
  endforeach()
endfunction()
