# zorvane_import: the shared import dialog and its picture preview.
zorvane_library(zorvane_import
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ImportDialog.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PicturePreview.cpp
    LIBS Qt6::Widgets zorvane_core zorvane_library zorvane_pictures)
