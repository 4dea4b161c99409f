# Driver scripts of level play and the start-up path.
dt_add_driver_scripts(e2e ${CMAKE_CURRENT_LIST_DIR})
