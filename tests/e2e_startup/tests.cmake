# Driver scripts of the start-up path with the scripted ad network (`ad-kit`): each runs the
# game headless from its first scene on a fresh data folder.
file(GLOB DT_E2E_STARTUP_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.script)
foreach(script ${DT_E2E_STARTUP_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e_startup_${name}
    COMMAND sh -c "d=$(mktemp -d) && \"$0\" --headless --data-dir \"$d\" --script \"$1\"; rc=$?; rm -rf \"$d\"; exit $rc"
            $<TARGET_FILE:doubletake> ${script})
  set_tests_properties(e2e_startup_${name} PROPERTIES TIMEOUT 120)
endforeach()
