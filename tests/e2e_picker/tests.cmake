# Driver scripts of the chapter picker.
dt_add_driver_scripts(e2e_picker ${CMAKE_CURRENT_LIST_DIR})
