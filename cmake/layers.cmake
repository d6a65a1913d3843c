# tavolux_check_layers(LAYERS): every target defined under src/<layer>/ (and
# its subfolders) may link only targets of the same layer or of a layer that
# comes earlier in LAYERS. Any other link stops the configuration with a
# message naming both targets and both layers.

function(_tavolux_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tavolux_targets_below(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tavolux_check_layers layers)
  set(index 0)
  foreach(layer IN LISTS layers)
    set(targets "")
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/CMakeLists.txt)
      _tavolux_targets_below(${CMAKE_CURRENT_SOURCE_DIR}/${layer} targets)
    endif()
    foreach(target IN LISTS targets)
      set(_layer_of_${target} ${layer})
      set(_index_of_${target} ${index})
    endforeach()
    list(APPEND all_targets ${targets})
    math(EXPR index "${index} + 1")
  endforeach()
  foreach(target IN LISTS all_targets)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      if(DEFINED _index_of_${link} AND _index_of_${link} GREATER _index_of_${target})
        message(FATAL_ERROR
          "${target} (layer ${_layer_of_${target}}) links ${link} "
          "(layer ${_layer_of_${link}}): a library may link only its own layer "
          "and the layers below it (src/CMakeLists.txt lists them, lowest first).")
      endif()
    endforeach()
  endforeach()
endfunction()
