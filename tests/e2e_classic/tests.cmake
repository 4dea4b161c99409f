# Driver scripts of the classic mode. Each runs the game headless on a fresh data folder,
# started at the scene its "# scene: NAME" line names (the classic scenes are not on the
# start-up path).
file(GLOB DT_E2E_CLASSIC_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.script)
foreach(script ${DT_E2E_CLASSIC_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  file(STRINGS ${script} scene_line REGEX "^# scene: ")
  string(REGEX REPLACE "^# scene: *" "" scene "${scene_line}")
  add_test(NAME e2e_classic_${name}
    COMMAND sh -c "d=$(mktemp -d) && \"$0\" --headless --data-dir \"$d\" --scene \"$1\" --script \"$2\"; rc=$?; rm -rf \"$d\"; exit $rc"
            $<TARGET_FILE:doubletake> "${scene}" ${script})
  set_tests_properties(e2e_classic_${name} PROPERTIES TIMEOUT 120)
endforeach()
