# Writes OUT with one MP_OPERATOR_FILE(<file>) line for every source named in
# the file LIST that defines the descriptor function MP_operators_<file>(),
# in path order. The file is rewritten only when its text changes, so an edit
# elsewhere in an operator file recompiles nothing more.
file(STRINGS "${LIST}" sources)
list(SORT sources)
set(text "// Written by the build (cmake/ListOperatorFiles.cmake); do not edit.\n")
# A definition starts a line: "MP_OperatorList MP_operators_<file>()", maybe
# followed by its opening brace; a declaration (ending in ";") is no definition.
set(definition "^MP_OperatorList[ \t]+MP_operators_([A-Za-z0-9_]+)[ \t]*\\(\\)[ \t]*({.*)?$")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" found REGEX "${definition}")
  foreach(line IN LISTS found)
    string(REGEX REPLACE "${definition}" "\\1" file "${line}")
    string(APPEND text "MP_OPERATOR_FILE(${file})\n")
  endforeach()
endforeach()
file(CONFIGURE OUTPUT "${OUT}" CONTENT "${text}" @ONLY)
