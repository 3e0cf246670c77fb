zorvane_test(test_NewText SOURCES ${CMAKE_CURRENT_LIST_DIR}/NewTextTest.cpp
    LIBS zorvane_editor_text)
zorvane_test(test_TtfComp SOURCES ${CMAKE_CURRENT_LIST_DIR}/TtfCompTest.cpp
    LIBS zorvane_editor_text)
zorvane_test(test_DrawFontSettings SOURCES ${CMAKE_CURRENT_LIST_DIR}/DrawFontSettingsTest.cpp
    LIBS zorvane_editor_text)
zorvane_test(test_FontImport SOURCES ${CMAKE_CURRENT_LIST_DIR}/FontImportTest.cpp
    LIBS zorvane_editor_text)
zorvane_test(test_fmDrawFont SOURCES ${CMAKE_CURRENT_LIST_DIR}/fmDrawFontTest.cpp
    LIBS zorvane_editor_fontdialog)
