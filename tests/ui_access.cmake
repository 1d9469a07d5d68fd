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

  # Every language file against the texts of the sources as lupdate finds
  # them now, and every translation against the widget that shows it.
  get_property(text_sources GLOBAL PROPERTY FOURFALL_TEXT_SOURCES)
  get_property(lupdate_options GLOBAL PROPERTY FOURFALL_LUPDATE_OPTIONS)
  string(JOIN "\n" lupdate_arguments ${lupdate_options} ${text_sources})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/lupdate_arguments.txt "${lupdate_arguments}\n")
  fourfall_add_test(ui_translation_tests
    SOURCES qt_test_app.cpp ui_translation_test.cpp
    LIBS fourfall_ui Qt6::Test
    LABEL ui
    ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  target_compile_definitions(ui_translation_tests PRIVATE
    FOURFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    FOURFALL_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
    FOURFALL_LUPDATE_ARGUMENTS="${CMAKE_CURRENT_BINARY_DIR}/lupdate_arguments.txt")
endif()
