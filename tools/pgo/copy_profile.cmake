# Copies the training run's counts of the profiled objects (tessary_core's,
# and those of tessary_n and its libraries) into the release build, at the
# same places below each CMakeFiles/ where the compiler looks for them.
#
#   cmake -DFROM=<training build> -DTO=<release build> -P copy_profile.cmake
foreach(objects "CMakeFiles/tessary_core.dir" "LUMBRA/CMakeFiles/lumbra.dir" "tessary_n/CMakeFiles/tessary_n_walk.dir"
        "tessary_n/CMakeFiles/tessary_n.dir")
  file(GLOB_RECURSE counts RELATIVE "${FROM}/${objects}" "${FROM}/${objects}/*.gcda")
  if(NOT counts)
    message(FATAL_ERROR "profile training left no counts in ${FROM}/${objects}")
  endif()
  foreach(count ${counts})
    get_filename_component(dir "${TO}/${objects}/${count}" DIRECTORY)
    file(COPY "${FROM}/${objects}/${count}" DESTINATION "${dir}")
  endforeach()
endforeach()
