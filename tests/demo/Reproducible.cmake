# Makes the demo archive once more from its inputs, in a folder of its own, and compares it
# byte for byte with the one the build made. Speech comes from the build's cache of spoken
# texts; the photos, the chimes, the lists and the packing are made anew.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GENERATOR} ${SOURCE}/material ${SOURCE}/pictograms.txt ${WORK}/tree --espeak ${ESPEAK}
  --cache ${CACHE} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${BAR} ${WORK}/tree RESULT_VARIABLE rc)
execute_process(COMMAND ${PACK} --text-utf8 ${WORK}/tree ${WORK}/again.dat RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing failed (${rc}): ${err}")
endif()
file(SHA256 ${ARCHIVE} built)
file(SHA256 ${WORK}/again.dat again)
if(NOT built STREQUAL again)
  message(FATAL_ERROR "the same inputs gave another archive: ${built} and ${again}")
endif()
file(REMOVE_RECURSE ${WORK})
