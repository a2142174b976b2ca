# SPDX-License-Identifier: GPL-3.0-or-later
# Marks `target` as the library of src/`folder`, for the layer check.
function(plumora_folder_library target folder)
  set_target_properties(${target} PROPERTIES PLUMORA_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY PLUMORA_FOLDER_LIBRARIES ${target})
endfunction()

# One library per source folder: every .cpp of the folder, public headers
# reached as "folder/header.h" from src/.
function(plumora_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  plumora_folder_library(${name} ${folder})
endfunction()

# Writes `file`: one line per folder library, "folder: linked folders…", the
# linked folders being those of the project's libraries it links directly.
function(plumora_write_folder_links file)
  get_property(libraries GLOBAL PROPERTY PLUMORA_FOLDER_LIBRARIES)
  set(content "")
  foreach(library ${libraries})
    get_target_property(folder ${library} PLUMORA_FOLDER)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${library} LINK_LIBRARIES)
    endif()
    set(linked "")
    foreach(link ${links})
      if(TARGET ${link})
        get_target_property(link_folder ${link} PLUMORA_FOLDER)
        if(link_folder)
          string(APPEND linked " ${link_folder}")
        endif()
      endif()
    endforeach()
    string(APPEND content "${folder}:${linked}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}")
endfunction()

# One GoogleTest executable per *_test.cpp of a tests/ sub-folder.
function(plumora_gtests folder)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    set(target ${folder}_${test_name})
    add_executable(${target} ${test_source})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE
      PLUMORA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()

# One Qt Test executable per *_test.cpp, run under the offscreen platform.
function(plumora_qtests folder)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    set(target ${folder}_${test_name})
    add_executable(${target} ${test_source})
    target_link_libraries(${target} PRIVATE ${ARGN} Qt6::Test)
    target_compile_definitions(${target} PRIVATE
      PLUMORA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FATAL_WARNINGS=0" TIMEOUT 120)
  endforeach()
endfunction()
