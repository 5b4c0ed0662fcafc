# Copies the training run's counts of tessary_core's objects into the release
# build, at the same place below CMakeFiles/ where the compiler looks for
# them.
#
#   cmake -DFROM=<training build> -DTO=<release build> -P copy_profile.cmake
set(objects "CMakeFiles/tessary_core.dir")
file(GLOB_RECURSE counts RELATIVE "${FROM}/${objects}" "${FROM}/${objects}/*.gcda")
if(NOT counts)
  message(FATAL_ERROR "profile training left no counts in ${FROM}/${objects}")
endif()
foreach(count ${counts})
  get_filename_component(dir "${TO}/${objects}/${count}" DIRECTORY)
  file(COPY "${FROM}/${objects}/${count}" DESTINATION "${dir}")
endforeach()
