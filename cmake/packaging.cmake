# `cpack -G DEB` in the build folder packs what `cmake --install` lays out, below /usr.
set(CPACK_PACKAGE_NAME pelorix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quarnel)
set(CPACK_PACKAGE_CONTACT "Quarnel <pelorix@quarnel.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find duplicate and visually similar images")
# Debian wraps nothing: each line of the long description stays within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pelorix finds duplicate and visually similar images in large photo libraries\n"
    "and helps you clean them up safely. It also finds byte-identical files, files\n"
    "of equal size and photos with close EXIF dates. pelorix-cli runs the same\n"
    "scans from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries found cover X11 only: a Wayland session without X needs Qt's Wayland platform plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland")
# Opening the help and the trash go through the desktop; the file type cache is refreshed by the trigger
# of shared-mime-info.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
