# One static library per layer, made from every .cpp file in the layer's folder. A layer links
# only the layers below it (PUBLIC, so what stands above sees them too) and PRIVATE libraries,
# so a library header compiles nowhere outside the layer that declares it.
# A layer with no sources yet is an interface library, so later layers can already link it.
function(glimmer_layer name)
  cmake_parse_arguments(LAYER "" "" "LAYERS;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LAYER_LAYERS} PRIVATE ${LAYER_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${LAYER_LAYERS})
  endif()
endfunction()

# A test executable per folder of tests, each test registered with CTest on its own, and the
# whole binary once more as one process, so state one test leaves behind fails another.
function(glimmer_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} glimmer_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    GLIMMER_TEST_DATA_DIR="${GLIMMER_DATA_DIR}"
    GLIMMER_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    GLIMMER_BUILD_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(${name} data)
  set(headless "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "${headless}")
  add_test(NAME ${name}.AllInOneProcess COMMAND ${name})
  set_tests_properties(${name}.AllInOneProcess PROPERTIES ENVIRONMENT "${headless}")
endfunction()
