# The kinds of target that the folders declare. A target takes the sources of its own folder.

set(VORN_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
# The pattern of a new home. The programs find it at ../share/vorn, in the build tree as in an installed one.
set(VORN_SHIPPED_HOME ${PROJECT_BINARY_DIR}/share/vorn)
set(VORN_SHIPPED_APPL_DIR ${VORN_SHIPPED_HOME}/drive_c/VORN)

# Everything that a user runs, without the tests.
add_custom_target(suite ALL)

# vorn_library(<name> <library>...): the folder's sources except the entry files (*_main.cpp).
function(vorn_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# vorn_program(<name> <library>...): one of the suite's programs, from <name>_main.cpp.
function(vorn_program name)
  add_executable(${name} ${name}_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VORN_BIN_DIR})
  add_dependencies(suite ${name})
  install(TARGETS ${name} DESTINATION bin)
endfunction()

# vorn_tests(<name> <library>...): the folder's tests. Link vorn_test_main, or vorn_gui_test_main for widgets.
function(vorn_tests name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} shipped_files)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# vorn_add_folders(<folder>...): those of the folders that declare a target.
function(vorn_add_folders)
  foreach(folder IN LISTS ARGN)
    file(GLOB declared CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    if(declared)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# The folders of src/, which tests/ mirrors. A folder includes only those before it.
set(VORN_FOLDERS
    platform/dos platform/gui
    lib lib/markup lib/picture lib/ui
    reader/document reader/user reader/search reader/render reader/window
    authoring/markup authoring/parser authoring/rewrite authoring/editor authoring/dialogs authoring
    picview/cgm picview picview/editor
    zoom
    convert)
