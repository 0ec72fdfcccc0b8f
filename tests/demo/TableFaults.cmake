# The demo generator refuses a table that lacks a picture of the lists and one that asks for a
# glyph the font does not have, naming what is wrong; each run stops before any speech.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SOURCE}/pictograms.txt table)

function(expect_refusal name text message)
  file(WRITE ${WORK}/${name}.txt "${text}")
  execute_process(COMMAND ${GENERATOR} ${SOURCE}/material ${WORK}/${name}.txt ${WORK}/tree-${name} --espeak
    ${ESPEAK} --cache ${WORK}/speech RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the generator accepted the table")
  endif()
  string(FIND "${err}" "${message}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${name}: no \"${message}\" in:\n${err}")
  endif()
endfunction()

string(REGEX REPLACE "\nspać[^\n]*" "" without "${table}")
expect_refusal(unmapped "${without}" "no pictogram for the picture 'spać'")
expect_refusal(glyphless "${table}\nnowe A\n" "has no glyph U+0041") # a letter is no emoji
file(REMOVE_RECURSE ${WORK})
