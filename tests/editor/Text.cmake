zorvane_test(test_NewText SOURCES ${CMAKE_CURRENT_LIST_DIR}/NewTextTest.cpp
    LIBS zorvane_editor_text)
