# The exact solver and fourfall-analyze --solve.
if(TARGET fourfall-analyze)
  fourfall_add_test(engine_solver_tests SOURCES engine_solver_test.cpp
    LIBS fourfall_analyze_lib LABEL engine)

  set(analyze $<TARGET_FILE:fourfall-analyze>)
  add_test(NAME analyze.SolveThreeOpenAtBothEnds
    COMMAND sh -c "printf '3344\\n' | '${analyze}' --solve")
  set_tests_properties(analyze.SolveThreeOpenAtBothEnds PROPERTIES
    LABELS engine PASS_REGULAR_EXPRESSION "^3344 \\+3 25 [0-9]+ [0-9]+\n$")
  add_test(NAME analyze.SolveColumnsThreeOpenAtBothEnds
    COMMAND sh -c "printf '3344\\n' | '${analyze}' --solve --columns")
  set_tests_properties(analyze.SolveColumnsThreeOpenAtBothEnds PROPERTIES
    LABELS engine PASS_REGULAR_EXPRESSION "^3344 -[0-9]+ \\+3 [-+0-9]+ [-+0-9]+ \\+3 [-+0-9 ]+\n$")
  add_test(NAME analyze.SolveEmptyBoardFromTheBook
    COMMAND sh -c "printf -- '-\\n' | timeout 10 '${analyze}' --solve")
  set_tests_properties(analyze.SolveEmptyBoardFromTheBook PROPERTIES
    LABELS engine PASS_REGULAR_EXPRESSION "^- \\+41 4 [0-9]+ [0-9]+\n$")
  # Ctrl+C in the middle of a long solve: a message, nothing half written,
  # and the status of an interrupted program. Without the book, which would
  # answer the empty board at once.
  add_test(NAME analyze.SolveInterrupted
    COMMAND sh -c "echo - | timeout --preserve-status -s INT 1 '${analyze}' --solve --no-book 2>&1; echo \"exit=$?\"")
  set_tests_properties(analyze.SolveInterrupted PROPERTIES
    LABELS engine PASS_REGULAR_EXPRESSION "^fourfall-analyze: interrupted\nexit=130\n$")
endif()

# The opening book, its maker and the book kept in the repository.
if(TARGET fourfall-analyze AND TARGET fourfall-book)
  fourfall_add_test(engine_solver_book_tests SOURCES engine_solver_book_test.cpp
    LIBS fourfall_analyze_lib fourfall_book_lib LABEL engine)
  target_compile_definitions(engine_solver_book_tests PRIVATE
    FOURFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
