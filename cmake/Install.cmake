# The installed tree, relocatable as a whole:
#   bin/lexoria                 a link to the program in lib/lexoria
#   bin/tavik-pack, tavik-inspect, tavik-gallery   the tools for material authors
#   lib/lexoria/                the program, the module lxr_Tavik.so, its data file lxr_Tavik.dat
#                               and the project's shared libraries (the module finds its data
#                               file in the folder of the program that loads it)
#   include/lxr_Tavik.h         the module's interface for hosts written in C or C++
#   share/applications, share/icons, share/man/man1, share/doc/lexoria
# Every RUNPATH is relative to the file's own folder ($ORIGIN), so the tree works when moved.
include(GNUInstallDirs)

set(TAVIK_PRIVATE_LIBDIR lib/lexoria)
if(TARGET lexoria)
  set(TAVIK_PROGRAM lexoria)
else()
  set(TAVIK_PROGRAM tavik-host)
endif()
set(TAVIK_TOOLS tavik-pack tavik-inspect tavik-gallery)
set(TAVIK_SHARED_LIBRARIES)
foreach(lib IN ITEMS tavik_support tavik_resources tavik_widgets tavik_media tavik_controlbar)
  if(TARGET ${lib})
    list(APPEND TAVIK_SHARED_LIBRARIES ${lib})
  endif()
endforeach()

set_target_properties(${TAVIK_PROGRAM} lxr_Tavik ${TAVIK_SHARED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(${TAVIK_TOOLS} PROPERTIES INSTALL_RPATH "$ORIGIN/../${TAVIK_PRIVATE_LIBDIR}")

install(TARGETS ${TAVIK_PROGRAM} RUNTIME DESTINATION ${TAVIK_PRIVATE_LIBDIR})
install(TARGETS lxr_Tavik ${TAVIK_SHARED_LIBRARIES} LIBRARY DESTINATION ${TAVIK_PRIVATE_LIBDIR} NAMELINK_SKIP)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lxr_Tavik.dat DESTINATION ${TAVIK_PRIVATE_LIBDIR})
install(TARGETS ${TAVIK_TOOLS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program is started through a relative link, so that /proc/self/exe names lib/lexoria.
file(RELATIVE_PATH link_target ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_BINDIR}
  ${CMAKE_BINARY_DIR}/${TAVIK_PRIVATE_LIBDIR}/${TAVIK_PROGRAM})
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  file(CREATE_LINK \"${link_target}\" \"\${bindir}/lexoria\" SYMBOLIC)
  message(STATUS \"Installing: \${bindir}/lexoria -> ${link_target}\")")

if(EXISTS ${CMAKE_SOURCE_DIR}/module/lxr_Tavik.h)
  install(FILES ${CMAKE_SOURCE_DIR}/module/lxr_Tavik.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lexoria.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lexoria.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lexoria)

# Man pages made from each program's --help and --version by help2man, when it is installed.
find_program(TAVIK_HELP2MAN help2man)
if(TAVIK_HELP2MAN)
  set(man_pages)
  set(man_lexoria "program terapeuty: pacjenci, treningi rozumienia czasowników i ich wyniki")
  set(man_tavik-pack "pakuje katalog materiału treningowego do archiwum")
  set(man_tavik-inspect "zagląda do archiwum materiału treningowego i pokazuje, co robi z nim moduł")
  set(man_tavik-gallery "show or render the windows and controls of the training module")
  # The programs whose help is Polish: help2man reads it as UTF-8, their NAME from a file.
  set(man_polish lexoria tavik-pack tavik-inspect)
  set(documented ${TAVIK_TOOLS})
  if(TARGET lexoria)
    list(PREPEND documented lexoria)
  endif()
  foreach(program IN LISTS documented)
    set(page_name ${program})
    set(page ${CMAKE_BINARY_DIR}/man/${page_name}.1)
    # help2man reads the help through cmake/help-for-man.sh, which gives it the headings it
    # knows, by a wrapper named as the program, so that help2man takes the right name from it.
    set(executable ${CMAKE_BINARY_DIR}/man/help/${program})
    file(GENERATE OUTPUT ${executable}
      CONTENT "#!/bin/sh\nexec sh '${CMAKE_SOURCE_DIR}/cmake/help-for-man.sh' '$<TARGET_FILE:${program}>' \"$@\"\n"
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(extra --name=${man_${program}})
    if(program IN_LIST man_polish)
      # help2man reads an include file as UTF-8 but not the text of --name.
      set(name_file ${CMAKE_BINARY_DIR}/man/help/${program}.h2m)
      file(WRITE ${name_file} "[NAME]\n${program} \\- ${man_${program}}\n")
      set(extra --locale=C.UTF-8 --include=${name_file})
    endif()
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${TAVIK_HELP2MAN} --no-info --no-discard-stderr ${extra} --output=${page}
        ${executable}
      DEPENDS ${program} ${CMAKE_SOURCE_DIR}/cmake/help-for-man.sh
      COMMENT "Writing the man page ${page_name}.1" VERBATIM)
    list(APPEND man_pages ${page})
  endforeach()
  add_custom_target(tavik-man-pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# cpack -G DEB: a package of the whole tree below /usr, its library dependencies found by
# dpkg-shlibdeps; the fonts the windows ask for are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexoria)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lexoria")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "verb comprehension training for people with aphasia")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Lexoria is a program for speech-language therapists. A patient hears (and, if the "
  "therapist wants, reads) a verb, a verb expression or a sentence and points to the one "
  "photo of four or six that shows it. Levels adapt to the share of correct answers; every "
  "result is kept per patient. The user interface is in Polish. With tools for authors of "
  "training material.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lexoria developers <lexoria@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
