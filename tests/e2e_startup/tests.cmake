# Driver scripts of the start-up path with the scripted ad network (`ad-kit`), from the
# first scene.
dt_add_driver_scripts(e2e_startup ${CMAKE_CURRENT_LIST_DIR})
