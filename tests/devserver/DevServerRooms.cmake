# cmake -DROOT=<source tree> -P DevServerRooms.cmake
# Fails when SQL, in any case, is written in a string of the development server outside world/ and ledger/, naming
# each. Strings side by side are read as the compiler joins them, so a statement split over two shows whole. Which
# rooms a room reads, tst_layers checks from the build.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()

set(sql_rooms world ledger)

# Statements as SQLite reads them, matched in a lower-cased string, each keyword after something that is not part of a
# name; a statement split over strings that are not side by side shows by its first.
set(edge "(^|[^a-z0-9_])")
set(space "[ \t\r\n]+")
set(statements
    "${edge}select${space}(distinct${space}|all${space})?([a-z_*(]|'|$)"
    "${edge}insert${space}(or${space}[a-z]+${space})?into${space}"
    "${edge}replace${space}into${space}"
    "${edge}update${space}(or${space}[a-z]+${space})?[a-z_]+(${space}set${space}|[ \t]*$)"
    "${edge}delete${space}from${space}"
    "${edge}(create|drop)${space}(temp${space}|temporary${space}|unique${space})?(table|index|view|trigger)${space}"
    "${edge}alter${space}table${space}"
    "${edge}pragma${space}[a-z_]")

# A C++ string, quoted (escapes kept) or raw, and a run of them with only blanks and line comments between.
set(string_literal "R\"\\(([^)]|\\)[^\"])*\\)\"|\"([^\"\\\\\n]|\\\\.)*\"")
set(run "(${string_literal})(([ \t\r\n]|//[^\n]*\n)*(${string_literal}))*")
# What would split a CMake list, kept out of the way while the strings are lists.
string(ASCII 1 semicolon)
string(ASCII 2 opening)
string(ASCII 3 closing)

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/devserver/*.h ${ROOT}/devserver/*.cpp)
set(report)
foreach(source ${sources})
    if(source MATCHES "^devserver/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST sql_rooms)
        continue()
    endif()
    file(READ ${ROOT}/${source} text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${opening}" text "${text}")
    string(REPLACE "]" "${closing}" text "${text}")
    string(REGEX MATCHALL "${run}" runs "${text}")
    foreach(strings IN LISTS runs)
        string(REGEX MATCHALL "${string_literal}" literals "${strings}")
        set(joined)
        foreach(literal IN LISTS literals)
            # What lies between R"( and )", or between the quotes.
            if(literal MATCHES "^R")
                string(REGEX REPLACE "^R\"\\((.*)\\)\"$" "\\1" literal "${literal}")
            else()
                string(REGEX REPLACE "^\"(.*)\"$" "\\1" literal "${literal}")
            endif()
            string(APPEND joined "${literal}")
        endforeach()
        string(TOLOWER "${joined}" lowered)
        foreach(statement IN LISTS statements)
            if(lowered MATCHES "${statement}")
                string(REGEX REPLACE "[ \t\r\n]+" " " joined "${joined}")
                string(REPLACE "${semicolon}" ";" joined "${joined}")
                string(REPLACE "${opening}" "[" joined "${joined}")
                string(REPLACE "${closing}" "]" joined "${joined}")
                string(APPEND report "\n  SQL in ${source}: \"${joined}\"")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(report)
    message(FATAL_ERROR "the development server's rooms leak:${report}")
endif()
message(STATUS "the development server's rooms keep SQL in world/ and ledger/")
