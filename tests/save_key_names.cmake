# Every save key is named by the component that owns it: a component keeps its key names in its `Keys`
# (beside its SaveKeys() table), and every other file that reads or writes one of those keys uses that
# constant. A call of the preferences store (Prefs::GetInt, SetFloat, HasKey, ... and the
# Extentions::AddValueToPlayerPref helpers) whose key starts with a string literal is a key named a
# second time, which can drift from its owner's table without anything noticing.
#
# This check reads the sources of Scripts/ and apps/ and fails naming each such call. The entries of
# `waiting` are left out, each by file: "FILE *" for every literal of the file, "FILE KEY ..." for those
# keys only (the literal as written, such as CardStatus for "CardStatus" + id). An entry that matches
# nothing any more fails the check until it is struck out.
#
# Run as `cmake -DSOURCE_DIR=<checkout> -P tests/save_key_names.cmake`.
cmake_minimum_required(VERSION 3.20)

# None waits now; a file whose keys wait for their owner is listed here with its reason.
set(waiting "")

set(call "(Prefs::[A-Za-z]+|AddValueToPlayerPref[A-Za-z]*)\\([ \t\r\n]*\"([^\"]*)\"")

foreach(entry IN LISTS waiting)
  string(REGEX MATCH "^([^ ]+) (.+)$" parts "${entry}")
  set(file "${CMAKE_MATCH_1}")
  string(REPLACE " " ";" keys "${CMAKE_MATCH_2}")
  set("waiting_${file}" ${keys})
  list(APPEND waiting_files "${file}")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/Scripts/*.h" "${SOURCE_DIR}/Scripts/*.cpp"
  "${SOURCE_DIR}/apps/*.h" "${SOURCE_DIR}/apps/*.cpp")
set(faults "")
foreach(file IN LISTS sources)
  file(READ "${SOURCE_DIR}/${file}" text)
  string(REGEX MATCHALL "${call}" calls "${text}")
  foreach(found IN LISTS calls)
    string(REGEX MATCH "${call}" parts "${found}")
    set(key "${CMAKE_MATCH_2}")
    if(DEFINED "waiting_${file}")
      if("*" IN_LIST "waiting_${file}")
        set("used_${file}_*" TRUE)
        continue()
      endif()
      if(key IN_LIST "waiting_${file}")
        set("used_${file}_${key}" TRUE)
        continue()
      endif()
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " shown "${found}")
    string(APPEND faults "\n  ${file}: ${shown}")
  endforeach()
endforeach()

set(stale "")
foreach(file IN LISTS waiting_files)
  foreach(key IN LISTS "waiting_${file}")
    if(NOT DEFINED "used_${file}_${key}")
      string(APPEND stale "\n  ${file} ${key}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "These calls name a save key as text; use the owning component's Keys constant "
    "(or its key function) instead:${faults}")
endif()
if(stale)
  message(FATAL_ERROR "These entries of `waiting` in tests/save_key_names.cmake match no call any more; "
    "strike them out:${stale}")
endif()
list(LENGTH sources count)
list(LENGTH waiting_files files)
message(STATUS "Scripts/ and apps/: ${count} files name no save key as text (${files} files still waiting)")
