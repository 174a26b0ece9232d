# cmake -DBUILD=<build folder> -DROOT=<source tree> -DNINJA=<ninja> -P Layers.cmake
# Fails when a source reads a file of a layer above its own or beside it, naming each. What a source reads is what the
# compiler opened for its object, as Ninja's dependency log keeps it, so an include counts however it is spelled
# (by its path from the source tree, relative, through "..") and a header's own includes count in every source that
# reads it. The log is the build's own: the check compiles nothing.
cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD ROOT NINJA)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

# Two stacks of layers from the bottom up, one level to an entry: a layer reads its own files and those of the levels
# below its own in its stack, never one of its own level, above it or of the other stack. Files outside every layer
# (cmake/'s precompiled headers, the programs, tests, benches and fuzzers) are read by all and read what they like.
set(client_levels
    platform core/toolbox "core/net core/session" "core/api core/widgets" core/screens core/web core/app funds account
    trading home programmes assets community groups)
set(server_levels devserver/money "devserver/http devserver/world" "devserver/ledger devserver/site" devserver/routes
    devserver/app)
foreach(stack client server)
    set(level 0)
    foreach(layers IN LISTS ${stack}_levels)
        separate_arguments(layers)
        foreach(layer IN LISTS layers)
            set(stack_of_${layer} ${stack})
            set(level_of_${layer} ${level})
        endforeach()
        math(EXPR level "${level} + 1")
    endforeach()
endforeach()

# layer_of(path): the layer of a path from the source tree, or nothing.
macro(layer_of path)
    set(layer)
    if("${path}" MATCHES "^((core|devserver)/[^/]+|[^/]+)/")
        set(layer ${CMAKE_MATCH_1})
    endif()
    if(NOT DEFINED stack_of_${layer})
        set(layer)
    endif()
endmacro()

# The two folders as regular expressions that match only themselves.
string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" root "${ROOT}")
string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" build "${BUILD}")

set(log ${BUILD}/layers-deps.txt)
execute_process(COMMAND ${NINJA} -C ${BUILD} -t deps OUTPUT_FILE ${log} COMMAND_ERROR_IS_FATAL ANY)
# Each object's line, then the files it read, indented; only the source tree's and the build's files matter. A room's
# include root in the build mirrors the source tree, and Ninja keeps a path through it with its ".." taken away as
# written, so a path below it stands for the same path in the source tree.
file(STRINGS ${log} lines REGEX "^[^ ]|^ +(${root}|${build})/")
file(REMOVE ${log})
set(mirror "^${build}/devserver/rooms/[^/]+/")

string(LENGTH "${ROOT}/" root_length)
set(report)
set(checked 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^ +(.*)$")
        # The next object, whose layer is its first source's: a unity group's sources are all of one folder.
        set(owner)
        continue()
    endif()
    set(path ${CMAKE_MATCH_1})
    if(path MATCHES "${mirror}")
        string(REGEX REPLACE "${mirror}" "" path "${path}")
    elseif(path MATCHES "^${root}/" AND NOT path MATCHES "^${build}/")
        string(SUBSTRING "${path}" ${root_length} -1 path)
    else()
        continue()
    endif()
    layer_of("${path}")
    if(NOT owner)
        if(path MATCHES "\\.cpp$")
            if(layer)
                set(owner ${layer})
                math(EXPR checked "${checked} + 1")
            else()
                set(owner none)
            endif()
            set(reader ${path})
        endif()
    elseif(owner STREQUAL "none" OR NOT layer)
    elseif(layer STREQUAL owner)
        if(path MATCHES "\\.cpp$")
            set(reader ${path})
        endif()
    elseif(NOT stack_of_${layer} STREQUAL stack_of_${owner} OR NOT level_of_${layer} LESS level_of_${owner})
        list(APPEND report "  ${owner} -> ${layer}: ${reader} reads ${path}")
    endif()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no object of a layer in the dependency log of ${BUILD}")
endif()
if(report)
    list(REMOVE_DUPLICATES report)
    list(SORT report)
    list(JOIN report "\n" report)
    message(FATAL_ERROR "files read up or across the layers:\n${report}")
endif()
message(STATUS "${checked} objects read only their own layer's files and those below it")
