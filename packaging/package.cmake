# The Debian package: `cpack -G DEB` in the build folder, or `cmake --build build --target package`.
set(OVANTEL_MAINTAINER "Ovantel <contact@ovantel.org>")

set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ovantel)

configure_file(${PACKAGING_DIR}/copyright.in ${PACKAGING_OUT}/copyright @ONLY)
install(FILES ${PACKAGING_OUT}/copyright DESTINATION ${DOC_DIR})

# A package whose version has no Debian revision keeps its changelog as changelog.gz.
execute_process(COMMAND date --utc --rfc-email --date=${OVANTEL_RELEASE_DATE}
                OUTPUT_VARIABLE CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PACKAGING_DIR}/changelog.in ${PACKAGING_OUT}/changelog @ONLY)
add_custom_command(OUTPUT ${PACKAGING_OUT}/changelog.gz
                   COMMAND gzip -9 --no-name --force --keep changelog
                   DEPENDS ${PACKAGING_OUT}/changelog
                   WORKING_DIRECTORY ${PACKAGING_OUT}
                   VERBATIM)
add_custom_target(changelog ALL DEPENDS ${PACKAGING_OUT}/changelog.gz)
install(FILES ${PACKAGING_OUT}/changelog.gz DESTINATION ${DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ovantel)
set(CPACK_PACKAGE_VENDOR Ovantel)
set(CPACK_PACKAGE_CONTACT ${OVANTEL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convertisseur de dates du calendrier républicain")
set(CPACK_PACKAGE_DESCRIPTION
    "Ovantel convertit une date du calendrier républicain français en date
grégorienne, et une date grégorienne en date républicaine, pour toute la
période où ce calendrier fut en usage : du 1er vendémiaire an I
(22 septembre 1792) au 10 nivôse an XIV (31 décembre 1805).

Le paquet fournit la fenêtre du convertisseur, ovantel, la commande
ovantel-convert, qui fait les mêmes conversions dans un terminal, lit les
dates écrites comme dans les registres et répond aussi en GEDCOM, et la
fenêtre ovantel-registres, qui trouve, vérifie et convertit chaque date
républicaine d'une transcription ou d'un fichier GEDCOM.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows draw in Liberation's faces and show Qt's own buttons in French.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
