# Runs lexoria --headless (a training for no patient) three ways and checks what it prints and leaves behind.
#   HOST, MODULE: the built host and module; WORK: a scratch folder of this test.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_host out_var rc_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${HOST} --headless --answers 6
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

function(expect text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: no match for \"${regex}\" in:\n${text}")
  endif()
endfunction()

# A scripted training: the callback's record, then ShowExerForm's result; the day's log.
run_host(out rc APPDATA=${WORK}/appdata)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lexoria failed (${rc}):\n${out}")
endif()
expect("${out}" "module: Tavik - Pojmowanie \\(Pojmowanie, Tavik\\)" "description")
expect("${out}" "results: hostValue1=0 hostValue2=1 [^\n]* UsrBreak=1\n" "record")
expect("${out}" "results: Props=[^\n]*TavikUDNoElements=4" "settings text")
expect("${out}" "UsrBreak=1\n.*training 1: ShowExerForm returned 0" "order")
file(GLOB logs ${WORK}/appdata/Kalmor/Lexoria/Log/lxr_Tavik/*.log)
list(LENGTH logs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one log file, found: ${logs}")
endif()
file(READ ${logs} log)
expect("${log}" "Zamknięcie: Ekranow=[0-9]+;CzasPracy=" "closing log entry")

# APPDATA unset: the data home of XDG_DATA_HOME, with Kalmor/Lexoria made below it.
run_host(out rc --unset=APPDATA XDG_DATA_HOME=${WORK}/xdg)
if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY ${WORK}/xdg/Kalmor/Lexoria/Log/lxr_Tavik)
  message(FATAL_ERROR "no log folder below XDG_DATA_HOME (${rc}):\n${out}")
endif()

# A host folder without lxr_Tavik.dat: a clear message and a failure.
file(MAKE_DIRECTORY ${WORK}/nodata)
file(COPY ${HOST} ${MODULE} DESTINATION ${WORK}/nodata)
# The programs find the project's libraries in ../lib beside their own folder.
get_filename_component(host_folder ${HOST} DIRECTORY)
file(GLOB libraries ${host_folder}/../lib/*.so)
file(COPY ${libraries} DESTINATION ${WORK}/lib)
get_filename_component(host_name ${HOST} NAME)
set(HOST ${WORK}/nodata/${host_name})
run_host(out rc APPDATA=${WORK}/appdata)
if(rc EQUAL 0)
  message(FATAL_ERROR "lexoria without its archive succeeded:\n${out}")
endif()
expect("${out}" "moduł nie mógł się przygotować \\(jego plik danych [^\n]*/nodata/lxr_Tavik.dat" "missing archive")
