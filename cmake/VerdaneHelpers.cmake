# verdane_headers_alone(NAME HEADERS h... LIBS lib...): in the build without
# unity batches, each header compiled on its own in a file of its own that
# includes only it (by its path from the repository root), against LIBS.
function(verdane_headers_alone name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  if(CMAKE_UNITY_BUILD OR NOT ARG_HEADERS)
    return()
  endif()
  set(alone)
  foreach(h IN LISTS ARG_HEADERS)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${h})
    string(MAKE_C_IDENTIFIER "${rel}" id)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/headers_alone/${id}.cpp)
    file(CONFIGURE OUTPUT ${out} CONTENT "#include \"${rel}\"\n")
    list(APPEND alone ${out})
  endforeach()
  add_library(${name}_headers_alone OBJECT ${alone})
  set_target_properties(${name}_headers_alone PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name}_headers_alone PRIVATE ${ARG_LIBS})
endfunction()

# verdane_library(NAME <dir-relative sources are globbed> DEPS ...)
# Every folder is one library; sources are picked up by glob so that adding
# an operator file needs no edit of a shared list. Its headers are found by
# their path from the repository root only: a header has one spelling,
# "<folder>/<path>", inside the library and outside.
function(verdane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;DIRS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(d IN LISTS ARG_DIRS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  set(hglobs ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(d IN LISTS ARG_DIRS)
    list(APPEND hglobs ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h)
  endforeach()
  file(GLOB hdrs CONFIGURE_DEPENDS ${hglobs})
  if(NOT srcs)
    return() # a folder without sources yet takes no part
  endif()
  add_library(${name} STATIC ${srcs} ${hdrs})
  # Unity batches stay inside one folder: operator families keep file-local
  # helpers and `using namespace` of their own, which must not meet another
  # family's in one translation unit.
  if(CMAKE_UNITY_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(d IN LISTS ARG_DIRS ITEMS ".")
      file(GLOB dsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
      list(SORT dsrcs)
      set(i 0)
      foreach(f IN LISTS dsrcs)
        math(EXPR g "${i} / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
        string(MAKE_C_IDENTIFIER "${name}_${d}_${g}" group)
        set_source_files_properties(${f} PROPERTIES UNITY_GROUP ${group})
        math(EXPR i "${i} + 1")
      endforeach()
    endforeach()
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # The build without unity batches also compiles every header on its own,
  # so that a header that leans on what its includer happened to include
  # first fails there.
  verdane_headers_alone(${name} HEADERS ${hdrs} LIBS ${name} ${ARG_PRIVATE_DEPS})
endfunction()

# verdane_run_dependencies(TARGET DEP...): what a program or test needs
# beside it when it runs (helper programs, translations, textures), not to
# compile. A check-only build runs nothing and leaves them out.
function(verdane_run_dependencies target)
  if(NOT VERDANE_CHECK_ONLY)
    add_dependencies(${target} ${ARGN})
  endif()
endfunction()

# verdane_test(NAME [GUI] DEPS ...): one GoogleTest executable of every *.cpp
# in the current tests folder, registered with CTest test by test. GUI tests
# run under a QApplication on the offscreen platform. FILTER leaves tests out
# of the one-by-one registration (a GoogleTest filter); COST starts the
# executable's tests before cheaper ones, so that a long test does not run
# alone at the end of a parallel run. LONG does the same for the tests whose
# names match one of its regular expressions only.
function(verdane_test name)
  cmake_parse_arguments(ARG "GUI" "FILTER;COST" "DEPS;LONG" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    if(NOT TARGET ${dep})
      return()
    endif()
  endforeach()
  add_executable(${name} ${srcs})
  if(ARG_GUI)
    set(main test_common_gui)
  else()
    set(main test_common)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${main} GTest::gtest GTest::gmock)
  file(GLOB_RECURSE test_hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  verdane_headers_alone(${name} HEADERS ${test_hdrs} LIBS ${ARG_DEPS} ${main} GTest::gtest GTest::gmock)
  # Test files are merged into unity sources; gcc then reports fixtures in a
  # file's anonymous namespace as if they leaked into another file.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  include(GoogleTest)
  # Listing the tests starts the binary: on a busy machine whose disk has to
  # bring in the binary and Qt first, that takes longer than the default 5 s,
  # and a timed-out listing fails the whole run.
  set(extra)
  if(ARG_FILTER)
    list(APPEND extra TEST_FILTER ${ARG_FILTER})
  endif()
  set(cost)
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${extra}
    TEST_LIST ${name}_TESTS
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 ${cost})
  if(ARG_LONG)
    # The tests are listed when CTest starts: a script CTest reads after the
    # listing gives the long ones their cost. A machine that has run the
    # tests before orders them by the times it measured.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_long.cmake)
    set(patterns)
    foreach(pattern IN LISTS ARG_LONG)
      string(APPEND patterns " [==[${pattern}]==]")
    endforeach()
    file(WRITE ${script} "foreach(pattern IN ITEMS${patterns})
  set(found FALSE)
  foreach(test IN LISTS ${name}_TESTS)
    if(test MATCHES \"\${pattern}\")
      set_tests_properties(\"\${test}\" PROPERTIES COST 1000)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(WARNING \"No test of ${name} matches its LONG pattern \${pattern}\")
  endif()
endforeach()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()
