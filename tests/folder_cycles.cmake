# The folders of the game's scripts include each other one way only. Each folder of Scripts/ (and each
# folder inside one, such as presentation/scenes) is a layer, and a file may include the files of its own
# folder and of the folders below it, never of a folder above. From the lowest:
#
#   notify               the notification panel and its queue, the "new" badges of the menus
#   localization         the player's settings: language, translated names, sound, quality
#   content              the content as loaded and checked: every table's records and their readers
#   characters           the roster and who presents a card
#   world                the site's state: events, items, storage, research, devices, minigames
#   cards                the pool, the draw and the eligibility of a card
#   progression          what a director keeps between lives: the directors' book, achievements, shop,
#                        packs, gallery, room
#   online               ads, bonus codes, consent
#   turn                 the card table's turn, its parameters and the answer
#   presentation         the components that show and animate: cameras, endings, stories, menus, and
#                        the developer panels of the card scene (cheat menu, trace line)
#   presentation/scenes  the scene builders, which create the objects and wire everything together
#   Tools                the developer tools that run the game or read its content: simulator, pool
#                        tools, card generator, translation report
#
# Where a lower folder has to reach up (research that pays coins, a minigame that moves on to the next
# card, an event that changes the parameters or puts a card into play), the lower folder owns a
# callback or a small interface, and the scene builder wires it. The records of a table belong to
# content/; the rules that play them stay in the folders above, beside the code that runs them.
#
# This check reads the `#include "..."` lines of Scripts/, builds the graph of folders, and fails naming
# one cycle, with one include line for each of its edges.
#
# Run as `cmake -DSOURCE_DIR=<checkout> -P tests/folder_cycles.cmake`.
cmake_minimum_required(VERSION 3.20)

set(scripts "${SOURCE_DIR}/Scripts")
file(GLOB_RECURSE files RELATIVE "${scripts}" "${scripts}/*.h" "${scripts}/*.cpp")
set(folders "")
foreach(file IN LISTS files)
  get_filename_component(from "${file}" DIRECTORY)
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS "${scripts}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    get_filename_component(to "${header}" DIRECTORY)
    if(to STREQUAL "" OR to STREQUAL from OR NOT IS_DIRECTORY "${scripts}/${to}")
      continue()
    endif()
    if(NOT DEFINED "seen_${from}>${to}")
      set("seen_${from}>${to}" "Scripts/${file} includes \"${header}\"")
      list(APPEND folders "${from}" "${to}")
      list(APPEND "out_${from}" "${to}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES folders)

# Peel off the folders that include no remaining folder; what is left holds a cycle.
set(left ${folders})
set(peeled TRUE)
while(peeled)
  set(peeled FALSE)
  set(next "")
  foreach(folder IN LISTS left)
    set(stays FALSE)
    foreach(to IN LISTS "out_${folder}")
      if(to IN_LIST left)
        set(stays TRUE)
        break()
      endif()
    endforeach()
    if(stays)
      list(APPEND next "${folder}")
    else()
      set(peeled TRUE)
    endif()
  endforeach()
  set(left ${next})
endwhile()

if(left)
  # Every folder left includes another one left: walk until a folder comes round again.
  list(GET left 0 folder)
  set(path "")
  while(NOT folder IN_LIST path)
    list(APPEND path "${folder}")
    foreach(to IN LISTS "out_${folder}")
      if(to IN_LIST left)
        set(folder "${to}")
        break()
      endif()
    endforeach()
  endwhile()
  list(FIND path "${folder}" start)
  list(SUBLIST path ${start} -1 cycle)
  list(APPEND cycle "${folder}")
  string(JOIN " -> " names ${cycle})
  set(lines "")
  list(LENGTH cycle count)
  math(EXPR last "${count} - 2")
  foreach(i RANGE 0 ${last})
    math(EXPR j "${i} + 1")
    list(GET cycle ${i} from)
    list(GET cycle ${j} to)
    set(edge "seen_${from}>${to}")
    string(APPEND lines "\n  ${${edge}}")
  endforeach()
  message(FATAL_ERROR "The folders of Scripts/ include each other in a cycle: ${names}${lines}\n"
    "Turn the include that goes up into a callback or an interface owned by the lower folder.")
endif()

list(LENGTH folders count)
message(STATUS "Scripts/: ${count} folders, no include cycle")
