fourfall_add_test(game_tests
  SOURCES game_flow_test.cpp game_computer_move_test.cpp game_session_test.cpp
          game_perfect_play_test.cpp game_solver_thread_test.cpp
  LIBS fourfall_game LABEL game)
target_compile_definitions(game_tests PRIVATE FOURFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
