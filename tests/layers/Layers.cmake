# cmake -DBUILD=<build folder> -DROOT=<source tree> -DNINJA=<ninja> -DNM=<nm> -P Layers.cmake
# Fails when a source reads a file of a layer it may not read, or its object uses a symbol only such a layer defines,
# naming each. What a source reads is what the compiler opened for its object, as Ninja's dependency log keeps it,
# each path taken to the real file it names: an include counts however it is spelled (by its path from the source
# tree, relative, through "..", through a link to another layer's folder) and a header's own includes count in every
# source that reads it. What an object uses is what nm finds undefined in it, matched against what each layer's
# objects define, so a call declared on the spot, without the header, counts too. The log and the objects are the
# build's own: the check compiles nothing.
cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD ROOT NINJA NM)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

# Two stacks of layers, each layer with those it reads directly; it reads their files and, through them, those they
# read, never another. Files outside every layer (cmake/'s precompiled headers, the programs, tests, benches and
# fuzzers) are read by all and read what they like. In the app, each level of layers reads the whole level below it,
# not one beside it.
set(client_levels
    platform core/toolbox "core/net core/session" "core/api core/widgets" core/screens core/web core/app funds account
    trading home programmes assets community groups)
set(reads)
set(below)
foreach(level IN LISTS client_levels)
    separate_arguments(level)
    foreach(layer IN LISTS level)
        list(JOIN below "," on)
        list(APPEND reads "${layer}:${on}")
    endforeach()
    set(below ${level})
endforeach()
# The development server's rooms, as its build links them: the ledger reads the world alone, the site the world and
# the ports.
list(APPEND reads
    devserver/money: devserver/http: devserver/world:devserver/money devserver/ledger:devserver/world
    devserver/site:devserver/world,devserver/http devserver/routes:devserver/ledger,devserver/site
    devserver/app:devserver/routes)

set(layers)
foreach(entry IN LISTS reads)
    string(REGEX MATCH "^([^:]+):(.*)$" entry "${entry}")
    string(REPLACE "," ";" on "${CMAKE_MATCH_2}")
    list(APPEND layers ${CMAKE_MATCH_1})
    set(on_${CMAKE_MATCH_1} ${on})
endforeach()
# readable_<layer>: the layers below it, through any number of steps.
foreach(layer IN LISTS layers)
    set(readable ${on_${layer}})
    set(next ${readable})
    while(next)
        list(POP_FRONT next step)
        foreach(further IN LISTS on_${step})
            if(NOT further IN_LIST readable)
                list(APPEND readable ${further})
                list(APPEND next ${further})
            endif()
        endforeach()
    endwhile()
    set(readable_${layer} ${readable})
endforeach()

# layer_of(path): the layer of a path from the source tree, or nothing.
macro(layer_of path)
    set(layer)
    if("${path}" MATCHES "^((core|devserver)/[^/]+|[^/]+)/")
        if(CMAKE_MATCH_1 IN_LIST layers)
            set(layer ${CMAKE_MATCH_1})
        endif()
    endif()
endmacro()

# The folders as regular expressions that match only themselves, as written and as real paths.
function(pattern variable text)
    string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" escaped "${text}")
    set(${variable} "${escaped}" PARENT_SCOPE)
endfunction()
file(REAL_PATH "${ROOT}" real_root)
file(REAL_PATH "${BUILD}" real_build)
pattern(root_pattern "${ROOT}")
pattern(build_pattern "${BUILD}")
pattern(real_root_pattern "${real_root}")
pattern(real_build_pattern "${real_build}")
string(LENGTH "${ROOT}/" root_length)
string(LENGTH "${real_root}/" real_root_length)

# source_of(path): a path of the log as the file it names in the source tree, or nothing when it names none; "?" when
# it names no file at all. What a source reads is taken to its real file, once for each path. A room's include root in
# the build holds a link to its own folder, and Ninja keeps a path through it with its ".." taken away as written, so
# a path below that root stands for the same path in the source tree. Anywhere else a link followed by ".." leaves a
# path that names nothing, which is refused.
set(mirror "^${build_pattern}/devserver/rooms/[^/]+/")
macro(source_of path)
    if(NOT DEFINED "source_of_${path}")
        set(found "${path}")
        if(found MATCHES "${mirror}")
            string(REGEX REPLACE "${mirror}" "${ROOT}/" found "${found}")
        endif()
        if(NOT EXISTS "${found}")
            set(found ?)
        else()
            file(REAL_PATH "${found}" found)
            if(found MATCHES "^${real_root_pattern}/" AND NOT found MATCHES "^${real_build_pattern}/")
                string(SUBSTRING "${found}" ${real_root_length} -1 found)
            else()
                set(found)
            endif()
        endif()
        set("source_of_${path}" "${found}")
    endif()
    set(source "${source_of_${path}}")
endmacro()

set(log ${BUILD}/layers-deps.txt)
execute_process(COMMAND ${NINJA} -C ${BUILD} -t deps OUTPUT_FILE ${log} COMMAND_ERROR_IS_FATAL ANY)
# Each object's line, then the files it read, indented; only the source tree's and the build's files matter.
file(STRINGS ${log} lines REGEX "^[^ ]|^ +(${root_pattern}|${build_pattern}|${real_root_pattern}|${real_build_pattern})/")
file(REMOVE ${log})

set(report)
set(objects)
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*): #deps")
        # The next object, whose layer is its first source's, where the build found it: a unity group's sources are
        # all of one folder.
        set(object ${CMAKE_MATCH_1})
        set(owner)
        continue()
    endif()
    string(REGEX REPLACE "^ +" "" path "${line}")
    if(NOT owner)
        if(NOT path MATCHES "\\.cpp$")
            continue()
        endif()
        if(path MATCHES "^${root_pattern}/" AND NOT path MATCHES "^${build_pattern}/")
            string(SUBSTRING "${path}" ${root_length} -1 source)
        else()
            source_of("${path}")
        endif()
        layer_of("${source}")
        set(owner none)
        if(layer)
            set(owner ${layer})
            list(APPEND objects ${object})
            set(owner_of_${object} ${layer})
            set(reader_of_${object} ${source})
            set(reader ${source})
        endif()
        continue()
    endif()
    if(owner STREQUAL "none")
        continue()
    endif()
    source_of("${path}")
    layer_of("${source}")
    if(source STREQUAL "?")
        string(REGEX REPLACE "^${root_pattern}/" "" path "${path}")
        list(APPEND report "  ${owner}: ${reader} reads ${path}, which names no file")
    elseif(NOT layer)
    elseif(layer STREQUAL owner)
        # The next source of a unity group: what follows is its reading.
        if(source MATCHES "\\.cpp$")
            set(reader ${source})
            if(NOT DEFINED grouped_${object})
                set(grouped_${object} TRUE)
                set(reader_of_${object} "the unity group of ${reader_of_${object}}")
            endif()
        endif()
    elseif(NOT layer IN_LIST readable_${owner})
        list(APPEND report "  ${owner} -> ${layer}: ${reader} reads ${source}")
    endif()
endforeach()

list(LENGTH objects checked)
if(checked EQUAL 0)
    message(FATAL_ERROR "no object of a layer in the dependency log of ${BUILD}")
endif()

# What the layers' objects define and use, as nm lists it in its portable form, each line "object: symbol type ...".
# A weak definition (an inline function, a template's instance) is every user's own copy, defined where it is used.
set(symbols ${BUILD}/layers-symbols.txt)
execute_process(COMMAND ${NM} -A -P -g ${objects} WORKING_DIRECTORY ${BUILD} OUTPUT_FILE ${symbols}
                COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${symbols} defined REGEX "^[^ ]+: [^ ]+ [BCDGRST] ")
file(STRINGS ${symbols} used REGEX "^[^ ]+: [^ ]+ U ")
file(REMOVE ${symbols})
foreach(line IN LISTS defined)
    string(REGEX MATCH "^([^ ]+): ([^ ]+) " line "${line}")
    set("defined_by_${CMAKE_MATCH_2}" ${owner_of_${CMAKE_MATCH_1}})
endforeach()
set(crossed)
foreach(line IN LISTS used)
    string(REGEX MATCH "^([^ ]+): ([^ ]+) " line "${line}")
    set(object ${CMAKE_MATCH_1})
    set(symbol ${CMAKE_MATCH_2})
    if(NOT DEFINED "defined_by_${symbol}")
        continue()
    endif()
    set(owner ${owner_of_${object}})
    set(layer ${defined_by_${symbol}})
    if(NOT layer STREQUAL owner AND NOT layer IN_LIST readable_${owner})
        list(APPEND crossed "${owner} -> ${layer}: ${reader_of_${object}} uses ${symbol}")
    endif()
endforeach()
# The symbols by the names the sources give them, where c++filt is at hand.
if(crossed)
    find_program(CXXFILT NAMES c++filt llvm-cxxfilt)
    if(CXXFILT)
        list(JOIN crossed "\n" crossed)
        set(mangled ${BUILD}/layers-crossed.txt)
        file(WRITE ${mangled} "${crossed}\n")
        execute_process(COMMAND ${CXXFILT} INPUT_FILE ${mangled} OUTPUT_VARIABLE crossed COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE ${mangled})
        string(STRIP "${crossed}" crossed)
        string(REPLACE "\n" ";" crossed "${crossed}")
    endif()
    foreach(line IN LISTS crossed)
        list(APPEND report "  ${line}")
    endforeach()
endif()

if(report)
    list(REMOVE_DUPLICATES report)
    list(SORT report)
    list(JOIN report "\n" report)
    message(FATAL_ERROR "files read or symbols used up or across the layers:\n${report}")
endif()
message(STATUS "${checked} objects read and use only their own layer's files and symbols and those below it")
