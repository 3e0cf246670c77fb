# The web page's reading of a received surprise's sounds.
zorvane_fuzz(websound SOURCES WebSoundFuzz.cpp LIBS zorvane_webpage)
