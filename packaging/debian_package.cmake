# `cpack -G DEB` in the build folder makes plumora_<version>_<arch>.deb from
# the install rules. The libraries it needs are found by dpkg-shlibdeps; the
# fonts and the toolkit's French catalogue are named here because Qt loads
# them at run time, not by linking, GIO because the desktop trash rests on it,
# and libarchive because every backup and restore does.
set(CPACK_PACKAGE_NAME plumora)
set(CPACK_PACKAGE_VENDOR "Plumora")
set(CPACK_PACKAGE_CONTACT "Plumora <plumora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school work of a pupil in one place")
set(CPACK_PACKAGE_DESCRIPTION
  "Plumora keeps a pupil's school work on one computer: accounts for several\n"
  "pupils, subject tiles backed by folders of imported files, an agenda, a\n"
  "gradebook, a chat shared by everyone using the same data folder, Plumie (a\n"
  "homework helper with an exact calculator) and an administration console.\n"
  "It includes plumie and plumora-passwd for the terminal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The chart module's library is named too: the program needs it only once it
# loads the module, and it is worth stating rather than leaving to a scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-open-sans, fonts-noto-color-emoji, libqt6charts6, libglib2.0-0, qt6-translations-l10n, libarchive13")
include(CPack)
