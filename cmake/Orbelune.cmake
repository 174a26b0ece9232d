# The folder libraries are object libraries: their objects are compiled once and linked into the one shared app
# library (tests, benches and fuzzers) and into the app program.
set(ORBELUNE_PRECOMPILED ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# The program's own plugins lie at one place relative to the program's folder: in the installed layout, and so in
# the build folder too, whose programs are each one folder below it as the installed program is below the prefix.
file(RELATIVE_PATH ORBELUNE_PLUGIN_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/orbelune/plugins)
cmake_path(ABSOLUTE_PATH ORBELUNE_PLUGIN_FOLDER BASE_DIRECTORY ${PROJECT_BINARY_DIR}/app NORMALIZE
           OUTPUT_VARIABLE ORBELUNE_BUILT_PLUGINS)
cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${ORBELUNE_BUILT_PLUGINS} NORMALIZE plugins_in_build)
if(NOT plugins_in_build)
    message(FATAL_ERROR "The plugins folder ${ORBELUNE_PLUGIN_FOLDER} must lie below the program's folder's parent")
endif()

# orbelune_library(name [LAYERED] DEPENDS lib...): the objects of every source below the current folder, except
# folders with a CMakeLists.txt of their own, which build their own targets. DEPENDS gives usage requirements only.
# LAYERED: each folder below is a layer of its own (tst_layers), whose moc output is compiled on its own.
function(orbelune_library name)
    cmake_parse_arguments(ARG "LAYERED" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(own_list ${own_lists})
        get_filename_component(own_folder ${own_list} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
    endforeach()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    orbelune_precompile(${name})
    orbelune_unity_groups(${name} ${sources})
    if(ARG_LAYERED)
        orbelune_moc(${name} LAYERED ${sources})
    else()
        orbelune_moc(${name} ${sources})
    endif()
endfunction()

# orbelune_moc(name [LAYERED] sources...): moc for the headers among sources, each on its own, compiled together in
# one unit, or with LAYERED in one unit for each folder below the current one, so that the code moc writes for a
# layer's classes (their signals, their meta-objects) is an object of that layer. moc's include path is our own folder
# alone, so a macro one of our headers defines for another is expanded, while Qt's headers, which moc would read again
# for each of our classes at more than the cost of compiling them, stay out of its reach; a header's moc step is run
# again when a header of ours it reads changes. Every header has a moc step (one with no class of Qt's writes an empty
# file, without a note), so a class made a QObject needs no new configure.
function(orbelune_moc name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "LAYERED" "" "")
    set(headers ${arg_UNPARSED_ARGUMENTS})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    set(moc_folder ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
    set(mocs)
    set(units)
    foreach(header ${headers})
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${header})
        string(MAKE_C_IDENTIFIER ${relative} stem)
        set(moc ${moc_folder}/moc_${stem}.cpp)
        add_custom_command(OUTPUT ${moc}
                           COMMAND Qt6::moc --no-notes -I${PROJECT_SOURCE_DIR} --output-dep-file
                                   --dep-file-path ${moc}.d ${header} -o ${moc}
                           DEPENDS ${header} Qt6::moc DEPFILE ${moc}.d VERBATIM)
        list(APPEND mocs ${moc})
        set(unit mocs)
        if(arg_LAYERED AND relative MATCHES "^([^/]+)/")
            set(unit mocs_${CMAKE_MATCH_1})
        endif()
        if(NOT unit IN_LIST units)
            list(APPEND units ${unit})
            set(includes_${unit})
        endif()
        string(APPEND includes_${unit} "#include \"moc_${stem}.cpp\"\n")
    endforeach()
    set_source_files_properties(${mocs} PROPERTIES HEADER_FILE_ONLY ON)
    foreach(unit ${units})
        file(CONFIGURE OUTPUT ${moc_folder}/${unit}.cpp CONTENT "${includes_${unit}}")
        set_source_files_properties(${moc_folder}/${unit}.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        target_sources(${name} PRIVATE ${moc_folder}/${unit}.cpp)
    endforeach()
    target_sources(${name} PRIVATE ${mocs})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# Sources are compiled in unity groups of up to ORBELUNE_UNITY_GROUP_SIZE files of one folder: each compiler run
# parses the headers and instantiates the templates once for the group instead of once per file. Groups never
# span folders, so names private to a file only need to differ from its neighbours'.
set(ORBELUNE_UNITY_GROUP_SIZE 10)
function(orbelune_unity_groups name)
    set(sources ${ARGN})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(SORT sources)
    set(folder "")
    foreach(source ${sources})
        get_filename_component(source_folder ${source} DIRECTORY)
        if(NOT source_folder STREQUAL folder)
            set(folder ${source_folder})
            set(index 0)
        endif()
        math(EXPR group "${index} / ${ORBELUNE_UNITY_GROUP_SIZE}")
        file(RELATIVE_PATH group_name ${PROJECT_SOURCE_DIR} ${source_folder})
        string(MAKE_C_IDENTIFIER "${group_name}_${group}" group_name)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group_name})
        math(EXPR index "${index} + 1")
    endforeach()
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# The folder libraries share one precompiled header; a library given compile options of its own (the fuzzers'
# coverage) gets one of its own, since a precompiled header only serves sources compiled like it.
function(orbelune_precompile name)
    if(name IN_LIST ORBELUNE_OWN_PRECOMPILED)
        target_precompile_headers(${name} PRIVATE ${ORBELUNE_PRECOMPILED})
    else()
        target_precompile_headers(${name} REUSE_FROM orbelune_precompiled)
    endif()
endfunction()

# Tests run headless, in China's time zone, with the web engine's sandbox and GPU off, and with a home folder of
# the build's own: what a test stores goes below its home, so the suites of two builds on one machine never read or
# remove each other's files. The tests of one run share the development worlds they seed (DevServer::newWorld), kept
# in a folder that each run starts without (the seeded_worlds fixture).
set(ORBELUNE_TEST_HOME ${PROJECT_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${ORBELUNE_TEST_HOME})
set(ORBELUNE_SEEDED_WORLDS ${ORBELUNE_TEST_HOME}/worlds)
# A test's bound, and each of its functions' (Qt Test's own is five minutes): a few times what the slowest takes on a
# machine busy many times over. The world's own figures take many times longer under the sanitizers: the slowest took
# 370 s there on two idle cores and outlasted 900 s on two busy ones.
if(ORBELUNE_SANITIZE)
    set(ORBELUNE_TEST_TIMEOUT 2700)
else()
    set(ORBELUNE_TEST_TIMEOUT 900)
endif()
set(ORBELUNE_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;TZ=Asia/Shanghai;LANG=C.UTF-8;HOME=${ORBELUNE_TEST_HOME};QTEST_FUNCTION_TIMEOUT=${ORBELUNE_TEST_TIMEOUT}000;ORBELUNE_SEEDED_WORLDS=${ORBELUNE_SEEDED_WORLDS}")

# orbelune_add_tests([SHARES test:n ...]): one Qt Test executable per tst_*.cpp below the current folder, run headless
# by CTest and labelled with the folder it mirrors; each links the shared app library and the test support. A test
# given n shares runs as n CTest tests side by side, test_1 to test_n, each told its share (TestSetup.h).
function(orbelune_add_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" SHARES)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${test_source})
        string(REGEX MATCH "^[^/]+" folder ${relative})
        add_executable(${test_name} ${test_source})
        target_link_libraries(${test_name} PRIVATE testsupport)
        target_precompile_headers(${test_name} REUSE_FROM testsupport)
        # A test's classes are all in its one file, which includes their moc output: moc runs on that file alone,
        # without the automatic moc's scan and its empty compilation unit, which cost more than the test's moc. As for
        # the folder libraries, moc reads our own headers and not Qt's, and waits for no library to be built.
        set(moc_folder ${CMAKE_CURRENT_BINARY_DIR}/${test_name}_moc)
        set(moc ${moc_folder}/${test_name}.moc)
        set_target_properties(${test_name} PROPERTIES AUTOMOC OFF)
        add_custom_command(OUTPUT ${moc}
                           COMMAND Qt6::moc --no-notes -I${PROJECT_SOURCE_DIR} --output-dep-file
                                   --dep-file-path ${moc}.d ${test_source} -o ${moc}
                           DEPENDS ${test_source} Qt6::moc DEPFILE ${moc}.d VERBATIM)
        set_source_files_properties(${moc} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${test_name} PRIVATE ${moc})
        target_include_directories(${test_name} PRIVATE ${moc_folder})
        set(shares 1)
        foreach(given IN LISTS arg_SHARES)
            if(given MATCHES "^${test_name}:([0-9]+)$")
                set(shares ${CMAKE_MATCH_1})
            endif()
        endforeach()
        if(shares EQUAL 1)
            add_test(NAME ${test_name} COMMAND ${test_name})
            set_tests_properties(${test_name} PROPERTIES
                LABELS ${folder}
                TIMEOUT ${ORBELUNE_TEST_TIMEOUT}
                ENVIRONMENT "${ORBELUNE_TEST_ENVIRONMENT}"
                FIXTURES_REQUIRED seeded_worlds)
            continue()
        endif()
        foreach(share RANGE 1 ${shares})
            add_test(NAME ${test_name}_${share} COMMAND ${test_name})
            set_tests_properties(${test_name}_${share} PROPERTIES
                LABELS ${folder}
                TIMEOUT ${ORBELUNE_TEST_TIMEOUT}
                ENVIRONMENT "${ORBELUNE_TEST_ENVIRONMENT};ORBELUNE_TEST_SHARE=${share}/${shares}"
                FIXTURES_REQUIRED seeded_worlds)
        endforeach()
    endforeach()
endfunction()
