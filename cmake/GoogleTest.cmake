# GoogleTest is built from Debian's source package so that the native, sanitizer
# and mingw-w64 builds all link a copy made by their own compiler. It is added
# before the project's warning flags, which are not meant for third-party code.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)

# One CTest entry per test case natively; under wine one entry per executable,
# since every wine start costs far more than the tests themselves. THREADS marks
# the suites where threads meet, which the ThreadSanitizer build runs. POINTER
# marks tests that move the display's one pointer (real X input, or window
# messages that follow the system cursor under wine): they are
# labelled display and run one at a time.
function(morvante_add_gtest target)
  cmake_parse_arguments(ARG "THREADS;POINTER" "" "" ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock)
  set(labels "")
  if(ARG_THREADS)
    list(APPEND labels threads)
  endif()
  set(properties "")
  if(ARG_POINTER)
    list(APPEND labels display)
    set(properties RESOURCE_LOCK display_pointer)
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS "${labels}" ${properties})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${labels}" ${properties})
  endif()
endfunction()
