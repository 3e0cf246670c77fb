# What the picture commands of the builder call: the import dialog and the
# copying into the libraries.
target_link_libraries(zorvane_app PUBLIC zorvane_import)
# Modify opens the picture editor.
target_link_libraries(zorvane_app PUBLIC zorvane_editor_ui)
