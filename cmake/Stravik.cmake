# Build helpers shared by every folder.
#
# Our libraries register classes, modules and console objects from static
# initialisers, so they are always linked whole: a registration in an object
# file that nothing references must still run.

# Clang (the fuzz preset) names GCC's -Wshadow=local differently.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(STRAVIK_SHADOW_WARNING -Wshadow-uncaptured-local)
else()
  set(STRAVIK_SHADOW_WARNING -Wshadow=local)
endif()
set(STRAVIK_WARNINGS -Wall -Wextra -Wpedantic ${STRAVIK_SHADOW_WARNING} -Wnon-virtual-dtor)
# GCC 12 reports "literal" + std::string at -O3 as an overlapping copy (a known false positive).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND STRAVIK_WARNINGS -Wno-restrict)
endif()
if(STRAVIK_WERROR)
  list(APPEND STRAVIK_WARNINGS -Werror)
endif()

# Wraps our own targets for whole-archive linking; other items pass as they are.
function(stravik_link_items out)
  set(items)
  foreach(item IN LISTS ARGN)
    if(TARGET ${item})
      get_target_property(ours ${item} STRAVIK_OWN)
    else()
      set(ours FALSE)
    endif()
    if(ours)
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${item}>")
    else()
      list(APPEND items ${item})
    endif()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# stravik_library(<name> [INCLUDE <dir>] [DEPENDS our libs...] [LIBS third-party...] [EXCLUDE sub-folders...])
# A static library of every .cpp under the current folder, but for the
# sub-folders named in EXCLUDE (libraries of their own).
function(stravik_library name)
  cmake_parse_arguments(A "" "INCLUDE" "DEPENDS;LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(folder IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES STRAVIK_OWN TRUE)
  if(NOT A_INCLUDE)
    set(A_INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/..)
  endif()
  target_include_directories(${name} PUBLIC ${A_INCLUDE})
  target_compile_options(${name} PRIVATE ${STRAVIK_WARNINGS})
  foreach(dep IN LISTS A_DEPENDS)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name}: define ${dep} before its users")
    endif()
  endforeach()
  stravik_link_items(deps ${A_DEPENDS})
  target_link_libraries(${name} PUBLIC ${deps} ${A_LIBS})
endfunction()

# stravik_test(<name> DEPENDS ... [LIBS ...] [EXCLUDE sub-folders...]): one
# GoogleTest program of every .cpp under the current folder (but for the
# sub-folders named in EXCLUDE, programs of their own), its cases registered
# with CTest.
function(stravik_test name)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(folder IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${STRAVIK_WARNINGS})
  stravik_link_items(deps ${A_DEPENDS})
  target_link_libraries(${name} PRIVATE ${deps} ${A_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    STRAVIK_FIXTURES="${PROJECT_SOURCE_DIR}/Tests/Fixtures"
    STRAVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  # The environment goes onto the discovered tests from a file of its own: as
  # a PROPERTIES value of gtest_discover_tests the list would keep only its
  # first entry (the others became property names).
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_file}
       "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${STRAVIK_TEST_ENVIRONMENT}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()

# stravik_bench(<name> <source> DEPENDS ...): a Google Benchmark program.
function(stravik_bench name source)
  cmake_parse_arguments(A "" "" "DEPENDS;LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${STRAVIK_WARNINGS})
  stravik_link_items(deps ${A_DEPENDS})
  target_link_libraries(${name} PRIVATE ${deps} ${A_LIBS} benchmark::benchmark)
endfunction()
