# The Debian package: `cmake --build build --target package` writes
# zorvane_<version>_amd64.deb. Everything the installation holds comes from
# the install rules; this adds the commands on the PATH, the manual pages and
# the package's documents.

set(ZORVANE_MAINTAINER "Quelv <quelv@zorvane.example.org>")
set(package_dir "${CMAKE_BINARY_DIR}/package")

set(ZORVANE_PACKAGE_PREFIX /usr)
# Where the package puts them, for the manual page.
foreach(kind INSTALL DATA)
    if(IS_ABSOLUTE "${ZORVANE_${kind}_SUBDIR}")
        set(ZORVANE_${kind}_DIR "${ZORVANE_${kind}_SUBDIR}")
    else()
        set(ZORVANE_${kind}_DIR "${ZORVANE_PACKAGE_PREFIX}/${ZORVANE_${kind}_SUBDIR}")
    endif()
endforeach()

# The commands are links, so each program still finds its installation
# beside its real file.
zorvane_link(bin/zorvane "${ZORVANE_INSTALL_SUBDIR}/zorvane")
zorvane_link(bin/zorvane-cli "${ZORVANE_INSTALL_SUBDIR}/zorvane-cli")

# Debian's changelog and manual pages are gzipped without a name or a time
# stamp, so the package is the same from one build to the next.
execute_process(COMMAND date -u -R -d "${ZORVANE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ZORVANE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(packaging/changelog.in "${package_dir}/changelog" @ONLY)
configure_file(packaging/zorvane.1 "${package_dir}/zorvane.1" @ONLY)
add_custom_command(OUTPUT "${package_dir}/zorvane-cli.1"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:zorvane_cli>
            "-DOUTPUT=${package_dir}/zorvane-cli.1" -DVERSION=${PROJECT_VERSION}
            -DDATE=${ZORVANE_RELEASE_DATE} -P "${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake"
    DEPENDS zorvane_cli "${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake"
    COMMENT "Writing the manual page of zorvane-cli" VERBATIM)
set(gzipped)
foreach(file changelog zorvane.1 zorvane-cli.1)
    add_custom_command(OUTPUT "${package_dir}/${file}.gz"
        COMMAND gzip -9nkf "${package_dir}/${file}"
        DEPENDS "${package_dir}/${file}" VERBATIM)
    list(APPEND gzipped "${package_dir}/${file}.gz")
endforeach()
add_custom_target(zorvane_package_documents ALL DEPENDS ${gzipped})

install(FILES "${package_dir}/zorvane.1.gz" "${package_dir}/zorvane-cli.1.gz"
        DESTINATION share/man/man1 COMPONENT zorvane_documents)
install(FILES "${package_dir}/changelog.gz" packaging/copyright
        DESTINATION share/doc/zorvane COMPONENT zorvane_documents)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VENDOR Quelv)
set(CPACK_PACKAGE_CONTACT "${ZORVANE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# The desktop entry's Exec is written at install time from the prefix: it
# must be the real one, not CPack's staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX "${ZORVANE_PACKAGE_PREFIX}")
set(CPACK_PACKAGING_INSTALL_PREFIX "${ZORVANE_PACKAGE_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVANE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make small self-running greeting surprises")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zorvane builds surprises: small programs that show a wrapped packet picture
with a sound, open with an effect (after a password, if one was set) and
reveal the surprise picture with its own sound. It holds picture and sound
libraries, a layered picture editor with text, and the engines a surprise
carries, for a Linux PC or a Windows PC; any surprise also converts to a web
page that every browser plays.
The command zorvane-cli builds and inspects surprises from a shell.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load at run time, which dpkg-shlibdeps cannot see: Qt's
# platform, picture and SVG plugins, the GStreamer elements behind Qt
# Multimedia, the General MIDI soundfont, the fonts the samples link to and
# the desktop's mail and web helpers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, gstreamer1.0-plugins-base, \
gstreamer1.0-plugins-good, timgm6mb-soundfont | sf2-soundfont-gm, fonts-comfortaa, \
fonts-cabinsketch, xdg-utils")
include(CPack)

if(ZORVANE_TESTS AND NOT ZORVANE_SANITIZE)
    add_test(NAME package.deb
        COMMAND "${CMAKE_SOURCE_DIR}/packaging/check-package.sh" "${CMAKE_BINARY_DIR}"
                "${PROJECT_VERSION}")
    # Both installs write the desktop entry in the build tree.
    set_tests_properties(package.deb PROPERTIES TIMEOUT 1200 RESOURCE_LOCK zorvane_install)
endif()
