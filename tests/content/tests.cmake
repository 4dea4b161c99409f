# The content tests call the pipeline's library directly; the generated content itself is
# checked once more by the validator as its own test.
if(TARGET tests_content AND TARGET levelgen_core)
  target_link_libraries(tests_content PRIVATE levelgen_core)
endif()
if(TARGET levelgen)
  add_test(NAME content_levels_check COMMAND levelgen check --out ${DT_CONTENT_OUT})
endif()
