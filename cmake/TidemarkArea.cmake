# One static library per folder of the core, so that a folder builds and tests with only the
# folders it depends on. tidemark_core gathers them all.
#
# Each area has an include root of its own in the build tree that holds only that area's folder
# (a link to it), so "area/File.h" is found only by a target that declares the area: DEPS are the
# areas the area's headers use (passed on to whoever uses the area), USES those only its sources
# use. An include of an undeclared area fails to build.
function(tidemark_core_area name)
  cmake_parse_arguments(AREA "" "" "DEPS;USES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  list(TRANSFORM AREA_DEPS PREPEND tidemark_)
  list(TRANSFORM AREA_USES PREPEND tidemark_)
  set(target tidemark_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${AREA_DEPS} PRIVATE ${AREA_USES})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${AREA_DEPS})
  endif()
endfunction()

# A GoogleTest program of every test file in tests/core/<name>/; DEPS are the other areas the
# tests use.
function(tidemark_core_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  list(TRANSFORM T_DEPS PREPEND tidemark_)
  add_executable(core_${name}_tests ${sources})
  target_link_libraries(core_${name}_tests PRIVATE tidemark_${name} test_support ${T_DEPS}
                        GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(core_${name}_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "TIDEMARK_HOME=${CMAKE_CURRENT_BINARY_DIR}/home-${name}")
endfunction()
