# cmake -DROOT=<source tree> -P DevServerRooms.cmake
# Fails when the development server's rooms leak, naming each leak: a file that includes a room above its own or
# beside it, by its path from the source tree or by a relative one (the build refuses the first, since a room's
# include root holds only the rooms below it, but a relative include reaches every folder), or SQL, in any case, in a
# string outside world/ and ledger/.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()

# The rooms each room may include, besides its own: they run one way, app -> routes -> ledger and site -> world ->
# http and money.
set(rooms app routes site ledger world money http)
set(reads_app routes site ledger world money http)
set(reads_routes site ledger world money http)
set(reads_site world money http)
set(reads_ledger world money http)
set(reads_world money http)
set(reads_money "")
set(reads_http "")
set(sql_rooms world ledger)

# Statements as SQLite reads them, matched in a lower-cased string, each keyword after something that is not part of a
# name; a statement split over strings shows by its first.
set(edge "(^|[^a-z0-9_])")
set(space "[ \t\r\n]+")
set(statements
    "${edge}select${space}(distinct${space}|all${space})?([a-z_*(]|'|$)"
    "${edge}insert${space}(or${space}[a-z]+${space})?into${space}"
    "${edge}replace${space}into${space}"
    "${edge}update${space}(or${space}[a-z]+${space})?[a-z_]+(${space}set${space}|[ \t]*\"$)"
    "${edge}delete${space}from${space}"
    "${edge}(create|drop)${space}(temp${space}|temporary${space}|unique${space})?(table|index|view|trigger)${space}"
    "${edge}alter${space}table${space}"
    "${edge}pragma${space}[a-z_]")

# A C++ string: quoted (escapes kept) or raw.
set(string_literal "R\"\\(([^)]|\\)[^\"])*\\)\"|\"([^\"\\\\\n]|\\\\.)*\"")

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/devserver/*.h ${ROOT}/devserver/*.cpp)
set(report)
foreach(source ${sources})
    set(room)
    if(source MATCHES "^devserver/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST rooms)
        set(room ${CMAKE_MATCH_1})
    endif()
    get_filename_component(folder ${ROOT}/${source} DIRECTORY)
    if(room)
        file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${includes})
            string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
            set(included ${CMAKE_MATCH_1})
            # A path from the source tree, else one from the including file's folder.
            if(NOT included MATCHES "^devserver/")
                cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE included)
                cmake_path(RELATIVE_PATH included BASE_DIRECTORY ${ROOT})
            endif()
            if(NOT included MATCHES "^devserver/([^/]+)/")
                continue()
            endif()
            set(to ${CMAKE_MATCH_1})
            if(NOT to STREQUAL room AND NOT to IN_LIST reads_${room})
                string(APPEND report "\n  ${room} -> ${to} (${source})")
            endif()
        endforeach()
    endif()
    if(NOT room IN_LIST sql_rooms)
        file(READ ${ROOT}/${source} text)
        string(REGEX MATCHALL "${string_literal}" literals "${text}")
        foreach(literal IN LISTS literals)
            string(TOLOWER "${literal}" lowered)
            foreach(statement IN LISTS statements)
                if(lowered MATCHES "${statement}")
                    string(REGEX REPLACE "[ \t\r\n]+" " " literal "${literal}")
                    string(APPEND report "\n  SQL in ${source}: ${literal}")
                    break()
                endif()
            endforeach()
        endforeach()
    endif()
endforeach()

if(report)
    message(FATAL_ERROR "the development server's rooms leak:${report}")
endif()
message(STATUS "the development server's rooms include one way and keep SQL in world/ and ledger/")
