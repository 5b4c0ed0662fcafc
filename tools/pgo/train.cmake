# The training run of the profile-guided release build, in the build with
# profile counters: tessary checks a generated design and the lint fixtures,
# tessary_n the same design and its own fixtures, so the counts come from the
# work each program does on real designs.
#
#   cmake -DPROGRAM=... -DPROGRAM_N=... -DGENERATOR=... -DSOURCE_DIR=... -DWORK_DIR=... -P train.cmake

# Counts add up over runs; a retrained build starts from none.
file(GLOB_RECURSE old_counts "${WORK_DIR}/*.gcda")
if(old_counts)
  file(REMOVE ${old_counts})
endif()

set(run_dir "${WORK_DIR}/pgo-run")
file(REMOVE_RECURSE "${run_dir}")
file(MAKE_DIRECTORY "${run_dir}")

execute_process(COMMAND "${GENERATOR}" 100000 "${run_dir}/design.v"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "profile training: the design generator failed (${status})")
endif()

file(GLOB_RECURSE fixtures "${SOURCE_DIR}/samples/*.v" "${SOURCE_DIR}/tests/e2e/lint/*.v")
foreach(input "${run_dir}/design.v" ${fixtures})
  # A fixture may end with a non-zero status on purpose; only a run that
  # could not start is a failure.
  execute_process(COMMAND "${PROGRAM}" -q "${input}" WORKING_DIRECTORY "${run_dir}"
                  OUTPUT_FILE "${run_dir}/last.out" ERROR_FILE "${run_dir}/last.err" RESULT_VARIABLE status)
  if(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "profile training: ${PROGRAM} did not run on ${input}: ${status}")
  endif()
endforeach()
file(GLOB_RECURSE fixtures_n "${SOURCE_DIR}/tests/e2e/tessary_n/*.v")
# Both readers of tessary_n.
foreach(reader "default" "+newparser")
  set(options "")
  if(NOT reader STREQUAL "default")
    set(options "${reader}")
  endif()
  foreach(input "${run_dir}/design.v" ${fixtures_n})
    execute_process(COMMAND "${PROGRAM_N}" ${options} "${input}" WORKING_DIRECTORY "${run_dir}"
                    OUTPUT_FILE "${run_dir}/last.out" ERROR_FILE "${run_dir}/last.err" RESULT_VARIABLE status)
    if(NOT status MATCHES "^[0-9]+$")
      message(FATAL_ERROR "profile training: ${PROGRAM_N} did not run on ${input}: ${status}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${run_dir}")
