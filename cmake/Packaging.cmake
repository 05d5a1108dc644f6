# The Debian package of the program: `cpack -G DEB` in a configured and built build folder
# makes capcalc_<version>_<arch>.deb from the install rules.
if(NOT TARGET capcalc)
    message(STATUS "packaging: the program is not built (CAPCALC_GUI is off); no package")
    return()
endif()

set(CAPCALC_PACKAGE_MAINTAINER
    "capcalc maintainers <maintainers@users.noreply.c-seed-c5862901.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME capcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${CAPCALC_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# One string; each "\n" starts a line of the package's long description.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator for choosing supercapacitors and other capacitors.\n"
    "From a cell's data and the operating conditions it computes the charge\n"
    "time, the continuous discharge time and the estimated service life on\n"
    "every keystroke; in module mode it works out the cells in series, the\n"
    "strings in parallel and the module's ESR. A lookup queries the online\n"
    "capacitor catalogue (Microsoft SQL Server, through FreeTDS) and an\n"
    "embedded web panel shows the catalogue's pages. The window's texts are\n"
    "Chinese, with an English translation. A hold-up analysis window sizes\n"
    "the bank for a constant-power load through a converter, at begin and\n"
    "end of life, and plots the discharge curves. capcalc-cli runs the same\n"
    "calculations without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The licence in the place and form Debian gives it, /usr/share/doc/capcalc/copyright.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/debian/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Written out rather than left to dpkg-shlibdeps, so that the list does not depend on the
# building machine. The first group is what the two programs and their modules in
# lib/capcalc link to (minimum versions as dpkg-shlibdeps reports them on Debian 12);
# scripts/check-package.sh fails when a linked library's package is missing here. The
# modules are loaded when asked: qtkeychain by the keyring's, Qt WebEngine by the web
# view's after the window's first paint, Qt Gui by the command line's report. The second
# group is loaded at run time, where no linker sees it: the ODBC driver manager's tools and
# the FreeTDS driver that the lookup names, and a font with the window's Chinese glyphs.
set(capcalc_linked_packages
    "libc6 (>= 2.34)"
    "libgcc-s1 (>= 3.0)"
    "libstdc++6 (>= 11)"
    "libqt6core6 (>= 6.4.0)"
    "libqt6gui6 (>= 6.4.0)"
    "libqt6widgets6 (>= 6.4.0)"
    "libqt6charts6 (>= 6.4.0)"
    "libqt6printsupport6 (>= 6.4.0)"
    "libqt6sql6 (>= 6.4.0)"
    "libqt6webenginecore6 (>= 6.4.0)"
    "libqt6webenginecore6-bin (>= 6.4.0)"
    "libqt6webenginewidgets6 (>= 6.4.0)"
    "libqt6keychain1 (>= 0.13.2)"
    "libodbc2 (>= 2.3.1)"
    "libsqlite3-0 (>= 3.31)"
    "libcsv3 (>= 3.0.3)"
)
set(capcalc_loaded_packages
    libqt6sql6-odbc
    libqt6sql6-sqlite
    unixodbc
    tdsodbc
    fonts-noto-cjk
)
list(JOIN capcalc_linked_packages ", " capcalc_linked)
list(JOIN capcalc_loaded_packages ", " capcalc_loaded)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${capcalc_linked}, ${capcalc_loaded}")
# The password is kept in the desktop's keyring; Qt's own dialogs speak Chinese with Qt's
# translations (without them they speak English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager, qt6-translations-l10n")

include(CPack)
