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
# The name reader's tests read the staged fonts.
add_dependencies(test_TtfComp zorvane_starter_fonts)
zorvane_test(test_TextWindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextWindowTest.cpp LIBS zorvane_app)
# The window tests modify a sample picture.
add_dependencies(test_TextWindow zorvane_samples)
