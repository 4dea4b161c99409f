# The installed game: its three-star level as a driver script on the build tree, and the
# Debian package built, unpacked and played from elsewhere (not in sanitizer builds, whose
# program is not the one that ships).
dt_add_driver_scripts(install ${CMAKE_CURRENT_LIST_DIR})
if(NOT DT_SANITIZE AND NOT DT_TSAN)
  add_test(NAME install_deb_plays_a_level
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb_install_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_LIST_DIR}/three_stars.script)
  set_tests_properties(install_deb_plays_a_level PROPERTIES TIMEOUT 300)
endif()
find_program(DT_APPSTREAMCLI appstreamcli)
find_program(DT_DESKTOP_VALIDATE desktop-file-validate)
if(DT_APPSTREAMCLI AND DT_DESKTOP_VALIDATE)
  add_test(NAME install_desktop_files_validate
    COMMAND sh -c "\"$0\" validate --no-net --explain \"$1\" && \"$2\" \"$3\""
            ${DT_APPSTREAMCLI} ${CMAKE_BINARY_DIR}/desktop/org.doubletake.DoubleTake.metainfo.xml
            ${DT_DESKTOP_VALIDATE} ${CMAKE_SOURCE_DIR}/desktop/org.doubletake.DoubleTake.desktop)
endif()
