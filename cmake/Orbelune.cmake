# orbelune_library(name DEPENDS lib...): one static library made of every source below the current folder, except
# folders with a CMakeLists.txt of their own, which build their own targets.
function(orbelune_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(own_list ${own_lists})
        get_filename_component(own_folder ${own_list} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# Tests run headless, in China's time zone, with the web engine's sandbox and GPU off.
set(ORBELUNE_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;TZ=Asia/Shanghai;LANG=C.UTF-8")

# orbelune_add_tests(): one Qt Test executable per tst_*.cpp below the current folder, run headless by CTest.
# A test links the library of the folder it mirrors (tests/funds/... links funds) and the development server.
function(orbelune_add_tests)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${test_source})
        string(REGEX MATCH "^[^/]+" folder ${relative})
        add_executable(${test_name} ${test_source})
        target_link_libraries(${test_name} PRIVATE ${folder} testsupport Qt6::Test)
        add_test(NAME ${test_name} COMMAND ${test_name})
        set_tests_properties(${test_name} PROPERTIES
            LABELS ${folder}
            TIMEOUT 300
            ENVIRONMENT "${ORBELUNE_TEST_ENVIRONMENT}")
    endforeach()
endfunction()
