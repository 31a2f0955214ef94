# Installation (`cmake --install`) and the Debian package (`cpack`, or the `package` target).
install(TARGETS kavlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${KAVLOR_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavlor-set.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavlor-set.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(KAVLOR_PACKAGE_MAINTAINER "Belvoran Kavlor Set <destek@belvoran.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavlor-set)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Belvoran)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ticari muhasebe ve ticaret yönetimi programı")
set(CPACK_PACKAGE_DESCRIPTION "Küçük işletmeler için cari hesap, stok, alış-satış belgeleri, çek-senet, \
banka ve kasa, genel muhasebe, raporlar ve e-Fatura. Veriler Firebird veritabanlarında tutulur; yerel veri \
klasörü gömülü Firebird ile açılır.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KAVLOR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Debian 12 packages of the libraries the program links, and the embedded Firebird engine, which
# the client library loads as a plugin when a local data folder is opened.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.36), libstdc++6 (>= 12), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), \
libqt6printsupport6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6pdf6 (>= 6.4), qt6-translations-l10n, \
libfbclient2 (>= 3.0), firebird3.0-server-core (>= 3.0), \
libcurl4, libxml2, libxslt1.1, libxmlsec1, libxmlsec1-openssl, libssl3, libzip4, zlib1g, \
libxlsxwriter4, libzint2.11, libqrencode4")
include(CPack)
