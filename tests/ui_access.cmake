# A game for every player: what a screen reader finds in the windows, and the
# translations (every text in every language, each fitting its widget).
if(TARGET fourfall_ui)
  # The accessibility test turns Qt's accessibility on as a screen reader
  # would, through the platform's switch in Qt's private headers
  # (qt6-base-private-dev).
  find_package(Qt6 REQUIRED COMPONENTS Test Gui)
  fourfall_add_test(ui_accessibility_tests
    SOURCES qt_test_app.cpp ui_accessibility_test.cpp
    LIBS fourfall_ui Qt6::Test Qt6::GuiPrivate
    LABEL ui
    ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  target_compile_definitions(ui_accessibility_tests PRIVATE
    FOURFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
