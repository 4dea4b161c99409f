# Driver scripts of the chapter picker. Each runs the game headless on a fresh data folder;
# a script's "# scene: NAME" line starts it at that scene (else at the first).
file(GLOB DT_E2E_PICKER_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.script)
foreach(script ${DT_E2E_PICKER_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  file(STRINGS ${script} scene_line REGEX "^# scene: ")
  set(scene_arg "")
  if(scene_line)
    string(REGEX REPLACE "^# scene: *" "" scene "${scene_line}")
    set(scene_arg "--scene ${scene}")
  endif()
  add_test(NAME e2e_picker_${name}
    COMMAND sh -c "d=$(mktemp -d) && \"$0\" --headless --data-dir \"$d\" $1 --script \"$2\"; rc=$?; rm -rf \"$d\"; exit $rc"
            $<TARGET_FILE:doubletake> "${scene_arg}" ${script})
  set_tests_properties(e2e_picker_${name} PROPERTIES TIMEOUT 120)
endforeach()
