# cmake -DROOT=<source tree> -P DevServerRooms.cmake
# Fails when the development server writes SQL outside world/ and ledger/, or formats a statement inside them, naming
# each. Every string is read as the compiler joins it: strings side by side (comments between them too), raw strings
# whatever their delimiter, escapes, a prefix or a wrapper (u"", QStringLiteral, QLatin1String, QString) and strings
# added to one another. What a statement is formatted with reads as a name: an .arg() placeholder (%1), an expression
# added to a string (`"SELECT " + column`). Inside world/ and ledger/ a statement binds its values: it is never
# formatted by .arg() or the like, nor added to an expression, and a placeholder %1 stands only in a pattern of
# SqlPiece (a SqlPiece constant or sqlFormat's first argument), which the compiler fills with pieces. This is the second
# guard: what the world runs is a Sql, which only the compiler makes (tst_sqlstatements). Which rooms a room reads,
# tst_layers checks from the build.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()

set(sql_rooms world ledger)

# What would split a CMake list, kept out of the way while the sources are read.
string(ASCII 1 semicolon)
string(ASCII 2 opening)
string(ASCII 3 closing)

# SQL as SQLite reads it, matched in a lower-cased reading, each keyword after something that is not part of a name (or
# of a tag, for SELECT): a statement by its verb, or a part of one by its clauses, so a statement whose verb comes from
# elsewhere shows too. A statement split over strings that are not joined shows by its first part.
set(edge "(^|[^a-z0-9_])")
set(end "([^a-z0-9_]|$)")
set(space "[ \t\n]+")
set(name "[^ \t\n(),=<>]+")
set(statements
    "(^|[^a-z0-9_</.-])select(${space}|[^a-z0-9_ \t\n])"
    "${edge}insert${space}(or${space}[a-z]+${space})?into${end}"
    "${edge}replace${space}into${end}"
    "${edge}update${space}(or${space}[a-z]+${space})?${name}(${space}set${end}|[ \t]*$)"
    "${edge}delete${space}from${end}"
    "${edge}(create|drop)${space}((temp|temporary|unique|virtual)${space})?(table|index|view|trigger)${end}"
    "${edge}alter${space}table${end}"
    "${edge}pragma${space}[a-z_]"
    "${edge}(attach|detach)${space}(database${space})?[^ \t\n]"
    "^[ \t\n]*(begin(${space}(deferred|immediate|exclusive))?(${space}transaction)?|commit|rollback|vacuum|analyze|reindex|(savepoint|release)${space}${name})[ \t\n]*${semicolon}?[ \t\n]*$"
    "${edge}from${space}${name}${space}((natural|left|inner|cross)${space})*(where|join|order|group|limit|as|on|using)${end}"
    "${edge}where${space}${name}[ \t\n]*(=|<>|!=|<=|>=|<|>|${space}(is${space}(not${space})?null${end}|in[ \t\n]*\\(|(like|glob)${space}(\\?|'|:|@|x${end})))"
    "${edge}[a-z_][a-z0-9_.]*[ \t\n]*(=|<>|!=|<=|>=)[ \t\n]*\\?[0-9]*${end}"
    "${edge}(order|group)${space}by${end}"
    "${edge}values[ \t\n]*\\("
    "${edge}join${space}${name}${space}(on|using)${end}"
    "${edge}limit${space}(\\?|[0-9]|x${end})"
    "${edge}set${space}${name}[ \t\n]*=[ \t\n]*(\\?|:|@|'|[0-9]|x${end})")

# The parts of the source that matter: comments, characters, strings, and a raw string's start, whose end its delimiter
# finds.
set(token
    "//[^\n]*|/\\*|'([^'\\\\\n]|\\\\.)*'|(u8|u|U|L)?R\"[^ ()\\\\\t\n\"]*\\(|(u8|u|U|L)?\"([^\"\\\\\n]|\\\\.)*\"")
# Code that only wraps a string (a call and its closing, a literal's suffix): it leaves the string's reading as it is.
set(wrapper
    "QStringLiteral\\(|QLatin1StringView\\(|QLatin1String\\(|QByteArrayLiteral\\(|QStringView\\(|QString::fromLatin1\\(|QString::fromUtf8\\(|QByteArray\\(|QString\\(|std::string\\(|\\)|_[A-Za-z0-9_]*")
# What formats the string before it.
set(formatting "^\\.(arg|replace|append|prepend|insert)\\(|^[+%]")

# character(code): the character of an ASCII code; a space for any other.
macro(character variable code)
    if(${code} GREATER 0 AND ${code} LESS 128)
        string(ASCII ${code} ${variable})
    else()
        set(${variable} " ")
    endif()
endmacro()

# decode(text): a quoted string's text as the compiler reads its escapes.
function(decode variable text)
    if(NOT text MATCHES "\\\\")
        set(${variable} "${text}" PARENT_SCOPE)
        return()
    endif()
    set(decoded)
    while(text MATCHES "^([^\\\\]*)\\\\(x[0-9a-fA-F]+|[0-7][0-7]?[0-7]?|.)(.*)$")
        set(escape ${CMAKE_MATCH_2})
        set(following "${CMAKE_MATCH_3}")
        string(APPEND decoded "${CMAKE_MATCH_1}")
        if(escape MATCHES "^x(.*)$")
            math(EXPR code "0x${CMAKE_MATCH_1}")
            character(escape ${code})
        elseif(escape MATCHES "^[0-7]+$")
            set(code 0)
            string(LENGTH "${escape}" digits)
            math(EXPR last "${digits} - 1")
            foreach(at RANGE ${last})
                string(SUBSTRING "${escape}" ${at} 1 digit)
                math(EXPR code "${code} * 8 + ${digit}")
            endforeach()
            character(escape ${code})
        elseif(escape STREQUAL "n")
            set(escape "\n")
        elseif(escape STREQUAL "t")
            set(escape "\t")
        elseif(escape STREQUAL "r")
            set(escape " ")
        endif()
        string(APPEND decoded "${escape}")
        set(text "${following}")
    endwhile()
    string(APPEND decoded "${text}")
    set(${variable} "${decoded}" PARENT_SCOPE)
endfunction()

# A run of strings the compiler or the program joins, read whole. `before` is the code in front of it, `after` the code
# behind it, `formatted` whether an expression went into it.
set(report)
macro(judge)
    string(REGEX REPLACE "%[0-9]+" "x" reading "${joined}")
    string(TOLOWER "${reading}" reading)
    string(REPLACE "\r" " " reading "${reading}")
    set(sql FALSE)
    foreach(statement IN LISTS statements)
        if(reading MATCHES "${statement}")
            set(sql TRUE)
            break()
        endif()
    endforeach()
    if(sql)
        string(REGEX REPLACE "[ \t\r\n]+" " " shown "${joined}")
        if(NOT in_sql_room)
            string(APPEND report "\n  SQL in ${source}: \"${shown}\"")
        elseif(formatted OR after MATCHES "${formatting}" OR before MATCHES "([+%]|\\+=)$")
            string(APPEND report "\n  formatted SQL in ${source}: \"${shown}\"")
        elseif(joined MATCHES "%[0-9]" AND NOT before MATCHES "(sqlFormat<|SqlPiece[A-Za-z_][A-Za-z0-9_]*(=|\\{))$")
            string(APPEND report "\n  SQL with a placeholder outside SqlPiece in ${source}: \"${shown}\"")
        endif()
    endif()
endmacro()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/devserver/*.h ${ROOT}/devserver/*.cpp)
foreach(source ${sources})
    set(in_sql_room FALSE)
    if(source MATCHES "^devserver/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST sql_rooms)
        set(in_sql_room TRUE)
    endif()
    file(READ ${ROOT}/${source} text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${opening}" text "${text}")
    string(REPLACE "]" "${closing}" text "${text}")
    string(REPLACE "\r" "" text "${text}")
    # Lines spliced by a backslash, and digits apart from their separators, which are no characters.
    string(REPLACE "\\\n" "" text "${text}")
    string(REGEX REPLACE "([0-9])'([0-9a-fA-F])" "\\1\\2" text "${text}")

    set(rest "${text}")
    set(code)
    set(joined)
    set(running FALSE)
    while(TRUE)
        string(REGEX MATCH "${token}" found "${rest}")
        if(found STREQUAL "")
            string(APPEND code "${rest}")
            set(found)
        else()
            string(FIND "${rest}" "${found}" at)
            string(SUBSTRING "${rest}" 0 ${at} skipped)
            string(APPEND code "${skipped}")
            string(LENGTH "${found}" length)
            math(EXPR at "${at} + ${length}")
            string(SUBSTRING "${rest}" ${at} -1 rest)
        endif()
        set(literal)
        if(found MATCHES "^/\\*")
            string(FIND "${rest}" "*/" at)
            math(EXPR at "${at} + 2")
            string(SUBSTRING "${rest}" ${at} -1 rest)
            string(APPEND code " ")
            continue()
        elseif(found MATCHES "^//")
            string(APPEND code " ")
            continue()
        elseif(found MATCHES "^'")
            string(APPEND code "0")
            continue()
        elseif(found MATCHES "R\"([^(]*)\\($")
            string(FIND "${rest}" ")${CMAKE_MATCH_1}\"" at)
            string(SUBSTRING "${rest}" 0 ${at} literal)
            string(LENGTH ")${CMAKE_MATCH_1}\"" length)
            math(EXPR at "${at} + ${length}")
            string(SUBSTRING "${rest}" ${at} -1 rest)
        elseif(found MATCHES "^[^\"]*\"(.*)\"$")
            decode(literal "${CMAKE_MATCH_1}")
        endif()
        # The code between this string and the run before it, without what only wraps the strings.
        string(REGEX REPLACE "[ \t\n]+" "" bare "${code}")
        string(REGEX REPLACE "${wrapper}" "" bare "${bare}")
        if(running AND DEFINED found AND bare MATCHES "^[+%]?$")
            string(APPEND joined "${literal}")
        elseif(running AND DEFINED found AND bare MATCHES "^[+%].*[+%]$" AND NOT bare MATCHES "[${semicolon},{}]")
            string(APPEND joined "x${literal}")
            set(formatted TRUE)
        else()
            if(running)
                set(after "${bare}")
                judge()
            endif()
            if(NOT DEFINED found)
                break()
            endif()
            string(REGEX REPLACE "[ \t\n]+" "" before "${code}")
            string(REGEX REPLACE "(${wrapper})+$" "" before "${before}")
            set(joined "${literal}")
            set(formatted FALSE)
            set(running TRUE)
        endif()
        set(code)
    endwhile()
endforeach()

if(report)
    string(REPLACE "${semicolon}" ";" report "${report}")
    string(REPLACE "${opening}" "[" report "${report}")
    string(REPLACE "${closing}" "]" report "${report}")
    message(FATAL_ERROR "the development server's rooms leak:${report}")
endif()
message(STATUS "the development server's rooms keep SQL in world/ and ledger/, every value bound")
