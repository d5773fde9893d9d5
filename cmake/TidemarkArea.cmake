# One static library per folder of the core, so that a folder builds and tests with only the
# folders it depends on. tidemark_core gathers them all.
function(tidemark_core_area name)
  cmake_parse_arguments(AREA "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  set(target tidemark_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${AREA_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${AREA_DEPS})
  endif()
endfunction()

# A GoogleTest program of every test file in tests/core/<name>/.
function(tidemark_core_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(core_${name}_tests ${sources})
  target_link_libraries(core_${name}_tests PRIVATE tidemark_${name} test_support ${T_DEPS}
                        GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(core_${name}_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "TIDEMARK_HOME=${CMAKE_CURRENT_BINARY_DIR}/home-${name}")
endfunction()
