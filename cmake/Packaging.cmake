# Installing the three programs, and the Debian package made from the install rules by CPack:
#   cpack -G DEB     (in the build folder)  ->  quorvane_<version>_<arch>.deb
# The package is exactly what `cmake --install` puts under its prefix, so the two cannot differ.
# Its run-time dependencies come from dpkg-shlibdeps; the menus, the icon cache and the MIME
# database are brought up to date by the triggers of desktop-file-utils, hicolor's icon cache
# and shared-mime-info, so the package needs no scripts of its own.

# quorvb lies beside quorva, which starts the one in its own folder.
install(TARGETS quorva quorvb quorva-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(QUORVANE_MAINTAINER "Quorvane maintainers <maintainers@users.noreply.c-seed-b2556b50.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUORVANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan amortization schedules and loan calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane works out a loan: its payment and full amortization schedule with yearly
interest subtotals, the effect of extra payments and the balance after any payment.
Loans are kept in parameter files (*.AMT) and schedules are exported for spreadsheets.
The package holds the desktop program quorva, the loan calculator quorvb (Quorvling)
and the command-line tool quorva-cli.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Arial in the printouts resolves to Liberation Sans; Wayland sessions run the programs
# natively with Qt's Wayland plugin (X11 through XWayland otherwise).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, qt6-wayland, hicolor-icon-theme, shared-mime-info, desktop-file-utils")
include(CPack)
