# The skinned frame and controls. The Qt tests run under the offscreen
# platform; qt_test_app.cpp starts the application.
if(TARGET fourfall_skin)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  fourfall_add_test(skin_tests
    SOURCES qt_test_app.cpp skin_form_test.cpp skin_controls_test.cpp
    LIBS fourfall_skin Qt6::Test
    LABEL skin
    ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()

# The largest window size once more at a scale factor of 2, where the window's
# pixels are twice the screen's.
if(TARGET skin_tests)
  add_test(NAME skin.LargestSizeAtScaleTwo
    COMMAND skin_tests --gtest_filter=SkinFrame.LargestSizeCountsTheScreensPixels)
  fourfall_test_environment(environment QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2)
  set_tests_properties(skin.LargestSizeAtScaleTwo PROPERTIES LABELS skin
    ENVIRONMENT "${environment}")
endif()
