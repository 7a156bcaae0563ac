# The Debian package (cpack -G DEB in the build tree, or scripts/pakket.sh): both programs, the
# installation files, the desktop entry and icon, the manual pages and the package's own
# documents. Included last from the top-level CMakeLists.txt, so every target exists.

# Manual pages, compressed as Debian installs them.
find_program(WP_GZIP gzip REQUIRED)
set(WP_MANMAP ${CMAKE_BINARY_DIR}/man)
set(WP_MANPAGINAS)
foreach(pagina wedstrijdplanner.1 wedstrijdplanner-cli.1)
  add_custom_command(OUTPUT ${WP_MANMAP}/${pagina}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WP_MANMAP}
    COMMAND ${WP_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/docs/man/${pagina} > ${WP_MANMAP}/${pagina}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${pagina}
    COMMENT "${pagina}.gz"
    VERBATIM)
  list(APPEND WP_MANPAGINAS ${WP_MANMAP}/${pagina}.gz)
endforeach()

# The package's changelog and copyright, as Debian policy asks of every package. The changelog
# takes the project's one version.
set(WP_PAKKETBRON ${CMAKE_SOURCE_DIR}/cmake/pakket)
configure_file(${WP_PAKKETBRON}/changelog.in ${CMAKE_BINARY_DIR}/pakket/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/pakket/changelog.gz
  COMMAND ${WP_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/pakket/changelog > ${CMAKE_BINARY_DIR}/pakket/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/pakket/changelog
  COMMENT "changelog.gz"
  VERBATIM)
add_custom_target(pakketbestanden ALL DEPENDS ${WP_MANPAGINAS} ${CMAKE_BINARY_DIR}/pakket/changelog.gz)

install(FILES ${WP_MANPAGINAS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${WP_PAKKETBRON}/copyright ${CMAKE_BINARY_DIR}/pakket/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --help and the manual pages list the same options.
if(BUILD_TESTING)
  foreach(programma wedstrijdplanner wedstrijdplanner-cli)
    if(TARGET ${programma})
      add_test(NAME pakket.manopties.${programma}
        COMMAND ${CMAKE_COMMAND} -DPROGRAMMA=$<TARGET_FILE:${programma}>
                -DPAGINA=${CMAKE_SOURCE_DIR}/docs/man/${programma}.1
                -P ${CMAKE_SOURCE_DIR}/tests/pakket/manopties.cmake)
      set_tests_properties(pakket.manopties.${programma} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${WP_PROEFTIJD})
    endif()
  endforeach()
endif()

set(WP_ONDERHOUDER "wedstrijdplanner maintainers <maintainers@users.noreply.c-seed-dd34473d.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wedstrijdplanner)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${WP_ONDERHOUDER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wedstrijdschema's voor toernooien in poules / pool tournament planner")
# The long description, after the summary line; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "De organisator typt de teams van hoogstens zeven poules in, kiest per poule
een enkele of dubbele competitie, een tot zeven velden en de tijden, en het
programma maakt het hele wedstrijdschema: nummer, ronde, begintijd, poule,
veld en tegenstanders. Het schema kan bekeken, gefilterd, gekopieerd,
afgedrukt en als RTF-document bewaard worden; per poule kan een pouleblad
afgedrukt worden. Met wedstrijdplanner-cli werkt dezelfde planner vanuit
scripts.

The organiser types the teams of up to seven pools, picks a single or double
round robin per pool, one to seven playing fields and the times, and the
planner makes the whole match schedule: number, round, start time, pool,
field and opponents. The schedule can be viewed, filtered, copied, printed
and exported as a rich-text document; a score sheet per pool can be printed.
wedstrijdplanner-cli runs the same planner from scripts. The user interface
is in Dutch.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Besides the libraries: the face the windows ask for (Liberation Sans; the printed list's Arial
# maps onto it too) and Qt's own Dutch texts for the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
