# Under ThreadSanitizer (a -DDT_TSAN=ON build) the road of the ad network's events from its
# threads to the main thread runs once more on its own, and any race report fails it.
if(DT_TSAN AND TARGET tests_ads)
  add_test(NAME ads_event_queue_tsan
    COMMAND tests_ads --gtest_filter=AdEventQueue.*:AdAnswerThread.*:KitTest.Simulated*:KitTest.HouseAds*)
  set_tests_properties(ads_event_queue_tsan PROPERTIES
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1" TIMEOUT 300)
endif()
