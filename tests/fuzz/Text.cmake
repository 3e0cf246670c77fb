# The font name reader that imports a user's TrueType files.
zorvane_fuzz(ttf SOURCES fuzz_ttf.cpp LIBS zorvane_editor_text)
