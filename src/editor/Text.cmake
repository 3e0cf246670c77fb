# Text layers and font import. zorvane_editor_text draws text into a layer's
# bitmap and reads font files (Qt Gui only); zorvane_editor_fontdialog is the
# text settings dialog.
zorvane_library(zorvane_editor_text
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/NewText.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TtfComp.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FontImport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DrawFontSettings.cpp
    LIBS Qt6::Gui zorvane_core)
