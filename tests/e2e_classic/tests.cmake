# Driver scripts of the classic mode (each names its start scene: the classic scenes are
# not on the start-up path).
dt_add_driver_scripts(e2e_classic ${CMAKE_CURRENT_LIST_DIR})
