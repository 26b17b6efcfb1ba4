# vostrimal_add_library(NAME SOURCES... [LIBS ...])
# One static library per subsystem folder; the program and vostrimal-tool link the same ones.
function(vostrimal_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# vostrimal_add_test(NAME SOURCES... [LIBS ...] [TIMEOUT seconds])
# A GoogleTest executable registered with CTest. Each test runs offscreen, with its own
# temporary folder in VOSTRIMAL_TEST_TMP and the fixtures folder in VOSTRIMAL_FIXTURES.
function(vostrimal_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vostrimal_testsupport GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VOSTRIMAL_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;VOSTRIMAL_BIN=${VOSTRIMAL_OUTPUT_DIR}")
endfunction()

# vostrimal_add_script_test(NAME SCRIPT [TIMEOUT seconds])
# An end-to-end test: a bash script that drives the real program (under Xvfb).
function(vostrimal_add_script_test name script)
  cmake_parse_arguments(ARG "" "TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  add_test(NAME ${name} COMMAND bash ${script})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS e2e
    RUN_SERIAL TRUE
    ENVIRONMENT "VOSTRIMAL_BIN=${VOSTRIMAL_OUTPUT_DIR};VOSTRIMAL_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;VOSTRIMAL_SAMPLES=${CMAKE_BINARY_DIR}/samples;VOSTRIMAL_E2E_LIB=${PROJECT_SOURCE_DIR}/tests/e2e/lib.sh")
endfunction()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt, so a new
# subsystem folder is picked up without editing the parent.
function(vostrimal_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(dir ${child} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
