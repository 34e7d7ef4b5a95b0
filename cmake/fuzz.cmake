# The fuzz build (`./run fuzz`, into build-fuzz/): configured with clang and
# -DZOV_FUZZ=ON, it builds the libraries the readers of outside files live in
# and one libFuzzer program per target of tests/fuzz/ (fuzz_<name> in
# build-fuzz/fuzz/), with the address and undefined-behaviour sanitizers.
#
# Clang's -fexec-charset takes only UTF-8, so narrow literals stay UTF-8 here:
# message texts and letter tables differ from the real build. The normal build
# replays the same corpus through the same targets (test_fuzz), so every input
# also runs with the code-page literals.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang and libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(ZOV_FUZZ_SANITIZERS address,undefined)
# The tables keep how far the runs changed them, so that a target's reset
# copies only that much of a blank state (platform/rt/table.h).
add_compile_definitions(ZOV_TABLE_CHANGE_MARK)
add_compile_options(-Wall -Wextra -g -O1 -fno-omit-frame-pointer
                    -fsanitize=fuzzer-no-link,${ZOV_FUZZ_SANITIZERS} -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=${ZOV_FUZZ_SANITIZERS})
if(ZOV_WERROR)
  add_compile_options(-Werror)
endif()

include(cmake/zov.cmake)

zov_library(platform_rt DIRS platform/rt)
target_link_libraries(platform_rt PUBLIC Threads::Threads)
zov_library(common_base DIRS common/helpers common/geometry)
target_link_libraries(common_base PUBLIC platform_rt)
zov_library(model DIRS model)
target_link_libraries(model PUBLIC common_base)

# The demo generator makes the record-pass target's project.
file(GLOB ZOV_FUZZ_DEMO_SRCS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/demo/*.cpp)
list(FILTER ZOV_FUZZ_DEMO_SRCS EXCLUDE REGEX "/zovdemo_main\\.cpp$")
add_library(tools_demo_core STATIC ${ZOV_FUZZ_DEMO_SRCS})
target_link_libraries(tools_demo_core PUBLIC model)
target_compile_definitions(tools_demo_core PRIVATE ZOV_DATA_DIR="${CMAKE_SOURCE_DIR}/data")

# The drawing part of common (the picture-as-text coder, the storey pictures),
# the code routines and the printing program's library (the print engine's
# graphic page and chapter index files, the report heading, the chapters'
# readers), as the programs link them.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets PrintSupport DBus)
find_package(OpenGL REQUIRED)
find_package(PkgConfig REQUIRED)
set(CMAKE_AUTOMOC ON)
zov_library(platform_gui DIRS platform/gui platform/gl platform/print)
target_link_libraries(platform_gui PUBLIC platform_rt Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets
                      Qt6::PrintSupport OpenGL::GL OpenGL::GLU)
# As the programs link it: the session bus (the desktop picture) and the X11
# client library (other programs' windows) inside the library only.
target_link_libraries(platform_gui PRIVATE Qt6::DBus)
find_library(ZOV_XCB_LIBRARY xcb REQUIRED)
target_link_libraries(platform_gui PRIVATE ${ZOV_XCB_LIBRARY})
include(cmake/platform_office.cmake)
zov_library(engineering DIRS engineering)
target_link_libraries(engineering PUBLIC model)
zov_library(common DIRS common/ui common/picture common/controls common/ogl)
target_link_libraries(common PUBLIC common_base platform_gui)
zov_library(dralip_core DIRS dralip)
target_link_libraries(dralip_core PUBLIC model engineering common platform_office)
# The demo's storey plan pictures use the picture coder of common.
add_library(tools_demo_pictures STATIC ${CMAKE_SOURCE_DIR}/tools/demo/pictures/storey_plan_picture.cpp)
target_link_libraries(tools_demo_pictures PRIVATE model common)
target_include_directories(tools_demo_pictures PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tools_demo_core PRIVATE tools_demo_pictures)
set(CMAKE_AUTOMOC OFF)

# The viewer's readers of the construction-stage files and of the quantity
# report have no window code.
add_library(viewer_file_readers STATIC ${CMAKE_SOURCE_DIR}/virmon/pickers/construction_stage_files.cpp
                                       ${CMAKE_SOURCE_DIR}/virmon/mainwindow/quantity_sheet.cpp
                                       ${CMAKE_SOURCE_DIR}/virmon/column_results/column_bars.cpp
                                       ${CMAKE_SOURCE_DIR}/virmon/seismic/fea_vector_file.cpp)
target_include_directories(viewer_file_readers PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(viewer_file_readers PUBLIC model common platform_office)

# The ZUR library file's reader and writer have no window code.
add_library(zur_library STATIC ${CMAKE_SOURCE_DIR}/zur/zur_library.cpp)
target_include_directories(zur_library PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zur_library PUBLIC platform_rt)

# The quick model reset copies a blank model's tables as far as a run changed
# them (up to some hundred megabytes): without coverage instrumentation, which
# would make every copied value a comparison to record.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_model_reset.cpp PROPERTIES
                            COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)

# One program per tests/fuzz/<name>_fuzz.cpp; the shared support files go into each.
file(GLOB ZOV_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
file(GLOB ZOV_FUZZ_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(src ${ZOV_FUZZ_TARGETS})
  get_filename_component(stem ${src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${stem})
  add_executable(fuzz_${name} ${src} ${ZOV_FUZZ_SUPPORT})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(fuzz_${name} PRIVATE ZOV_FUZZ_ENTRY)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE tools_demo_core dralip_core common model zur_library
                        viewer_file_readers)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()
