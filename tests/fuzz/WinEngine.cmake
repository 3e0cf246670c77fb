# The Windows engine's reading: its ZIP reader alone, and the whole surprise
# file. Plain C++; the replay's main needs Qt only to walk the corpus.
zorvane_fuzz(winzip SOURCES WinZipFuzz.cpp LIBS zorvane_winengine_core Qt6::Gui)
zorvane_fuzz(wincontainer SOURCES WinContainerFuzz.cpp LIBS zorvane_winengine_core Qt6::Gui)
