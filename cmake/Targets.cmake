# Each folder is one target, made of the sources in and below it.

if(VORTLE_PREBUILT_ASSETS)
  set(VORTLE_ASSETS_DIR ${VORTLE_PREBUILT_ASSETS})
  # The programs look for their resources beside their bin folder.
  file(CREATE_LINK ${VORTLE_ASSETS_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
else()
  set(VORTLE_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
endif()
add_custom_target(assets ALL)

# Adds the nearest folders at or below the given ones that have a CMakeLists.txt.
function(vortle_add_subdirectories)
  foreach(folder IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB list_file CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    if(list_file AND NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      add_subdirectory(${folder})
    elseif(IS_DIRECTORY ${folder})
      file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${folder}/*)
      vortle_add_subdirectories(${children})
    endif()
  endforeach()
endfunction()

# The current folder's sources, less main.cpp and those of folders that are targets of their own.
function(vortle_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    cmake_path(GET list_file PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(REMOVE_ITEM sources main.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vortle_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
# Headers are included by their path below src/, tools/ or tests/.
function(vortle_library name)
  vortle_folder_sources(sources)
  add_library(${name} STATIC ${sources})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[^/]+" root ${folder})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
  if(ARGN)
    target_link_libraries(${name} ${ARGN})
  endif()
endfunction()

# vortle_test(<name> <library>...): the folder's GoogleTest cases, as one program. They are labelled with
# the folder's name, for `ctest -L`.
function(vortle_test name)
  include(GoogleTest)
  vortle_folder_sources(sources)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600 LABELS ${folder})
endfunction()

# vortle_drive_scripts(): each *.drive file of the folder as a test; see tests/support/run-script.sh.
function(vortle_drive_scripts)
  file(GLOB scripts CONFIGURE_DEPENDS *.drive)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    add_test(NAME Script.${folder}.${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-script.sh $<TARGET_FILE:vortle-drive> ${script})
    set_tests_properties(Script.${folder}.${name} PROPERTIES TIMEOUT 600)
  endforeach()
endfunction()

# vortle_asset_group(<name> [LIBRARIES <library>...] [CONTENT <folder below content/>...])
# The folder's sources make a program, run as `<program> CONTENT_DIR ASSETS_DIR` by the target
# assets-<name> whenever it or a file of the named content folders has changed.
function(vortle_asset_group name)
  if(VORTLE_PREBUILT_ASSETS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 group "" "" "LIBRARIES;CONTENT")
  vortle_folder_sources(sources)
  add_executable(make-${name} main.cpp ${sources})
  set_target_properties(make-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/asset-bin)
  target_include_directories(make-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(make-${name} PRIVATE ${group_LIBRARIES})

  # The kit and the props read the drawings on a group's behalf.
  if(asset_kit IN_LIST group_LIBRARIES OR asset_props IN_LIST group_LIBRARIES)
    list(APPEND group_CONTENT drawings)
  endif()
  set(content "")
  foreach(folder IN LISTS group_CONTENT)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${folder}/*)
    list(APPEND content ${files})
  endforeach()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND make-${name} ${PROJECT_SOURCE_DIR}/content ${VORTLE_ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS make-${name} ${content}
    COMMENT "Making resources: ${name}")
  add_custom_target(assets-${name} DEPENDS ${stamp})
  add_dependencies(assets assets-${name})
endfunction()
