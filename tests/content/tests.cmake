# The content tests call the pipeline's library directly; the generated content itself is
# checked once more by the validator as its own test.
if(TARGET tests_content AND TARGET levelgen_core)
  target_link_libraries(tests_content PRIVATE levelgen_core)
endif()
if(TARGET levelgen)
  if(DT_SANITIZE)
    # The sanitizer build judges the first level of every set: the normal build judges all
    # of them with the same validator code, and the sanitized one takes minutes over them all.
    file(GLOB DT_LEVEL_SETS LIST_DIRECTORIES true ${DT_CONTENT_OUT}/levels/*)
    foreach(set_dir ${DT_LEVEL_SETS})
      if(IS_DIRECTORY ${set_dir}/1)
        get_filename_component(set ${set_dir} NAME)
        add_test(NAME content_levels_check_${set} COMMAND levelgen check --level ${set_dir}/1)
      endif()
    endforeach()
  else()
    add_test(NAME content_levels_check COMMAND levelgen check --out ${DT_CONTENT_OUT})
  endif()
endif()
