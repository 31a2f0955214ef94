# Installation (`cmake --install`) and the Debian package (`cpack`, or the `package` target).
install(TARGETS kavlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${KAVLOR_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavlor-set.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavlor-set.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(KAVLOR_PACKAGE_MAINTAINER "Belvoran Kavlor Set <destek@belvoran.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# What Debian asks of every package: a copyright file, the changelog and the manual page, compressed
# as its tools would (gzip -9n, no time stamp).
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
foreach(f changelog kavlor.1)
  set(src ${CMAKE_BINARY_DIR}/packaging/${f})
  if(NOT f STREQUAL changelog)
    set(src ${PROJECT_SOURCE_DIR}/packaging/${f})
  endif()
  execute_process(COMMAND gzip -9n -c ${src} OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/${f}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/kavlor.1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kavlor-set)
install(FILES ${CMAKE_BINARY_DIR}/packaging/kavlor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavlor-set)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Belvoran)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ticari muhasebe ve ticaret yönetimi programı")
set(CPACK_PACKAGE_DESCRIPTION "Küçük işletmeler için cari hesap, stok, alış-satış belgeleri, çek-senet,
banka ve kasa, genel muhasebe, raporlar ve e-Fatura. Veriler Firebird
veritabanlarında tutulur; yerel veri klasörü gömülü Firebird ile açılır.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KAVLOR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The packages of the libraries the program links are computed from the binary (dpkg-shlibdeps);
# by hand only what no link shows: the embedded Firebird engine, which the client library loads as a
# plugin when a local data folder is opened, and Qt's Turkish translations, read at start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core (>= 3.0), qt6-translations-l10n")
# Nor the libraries the program loads at their first use instead of at its start (HTTP, barcodes, QR
# codes, spreadsheets, zip files, XML signatures, XSLT style sheets, smart cards, Qt PDF and Qt Network, libcrypto for
# hashes, keys, certificates and the secret store; Qt Charts with Qt OpenGL and OpenGL Widgets through the
# chart module and Qt Print Support through the print module, whose own needs dpkg-shlibdeps reads as
# well).
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libcurl4, libzint2.11, libqrencode4, libxlsxwriter4, libzip4, "
       "libxmlsec1 (>= 1.2.33), libxmlsec1-openssl (>= 1.2.33), libxslt1.1, libp11-3, libqt6pdf6 (>= 6.4), "
       "libqt6network6 (>= 6.4), libssl3 (>= 3.0.0), libqt6charts6 (>= 6.4), libqt6opengl6 (>= 6.4), "
       "libqt6openglwidgets6 (>= 6.4), libqt6printsupport6 (>= 6.4)")
include(CPack)
