# A Debian package of the installation: `cpack -G DEB` in the build folder
# (after a build) writes vortan_VERSION_ARCH.deb, installed under /usr.
set(CPACK_PACKAGE_NAME vortan)
set(CPACK_PACKAGE_VENDOR "VORTAN")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VORTAN developers <vortan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kit for writing and playing text adventures")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "VORTAN holds taleforge, the Generator, in which an author builds the rooms,
objects, tasks, events and characters of a text adventure (interactive
fiction) and saves them as an adventure file, and taleplay, the Runner,
which plays such a file in a window or in a terminal, with saved games,
undo, a map, hints, battles and high scores. taleplay --check replays a
walkthrough and checks every reply.")
# The libraries the programs link, found by dpkg-shlibdeps; the plug-ins Qt
# loads at run time are named here: the SVG icons and the window system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins")
# Sounds play through GStreamer; file types are registered through xdg-mime;
# the spell checker's default dictionary is the system's American English word list.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, xdg-utils, wamerican")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wbritish")
include(CPack)
