# The picture editor: the alpha block of a pasted bitmap.
zorvane_fuzz(alpha_channel SOURCES fuzz_alpha_channel.cpp LIBS zorvane_editor)
