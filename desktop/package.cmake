# A Debian package of the installed game: `cpack -G DEB` in the build folder (see the
# README's Install section). Library dependencies come from dpkg-shlibdeps; the picture and
# music decoders SDL2_image and SDL2_mixer bring (WebP, Ogg Vorbis) come with their packages.
set(DT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/doubletake)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog
  VERBATIM)
add_custom_target(dt_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${DT_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME doubletake)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Double Take developers <maintainers@doubletake.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find-the-differences game")
set(CPACK_PACKAGE_DESCRIPTION
    "Two near-identical pictures sit side by side: find the 15 differences before\nthe 180-second countdown runs out. Seven themed chapters of 24 levels, stars,\nhints and an older classic mode; mouse, touch, keyboard and gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pictures are WebP and the music Ogg: compressing them again gains nothing, so the
# quick gzip keeps packing fast.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# Control files with the owners and modes Debian asks for.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/deb_games_dir.cmake)
include(CPack)
