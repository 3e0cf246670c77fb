# The surprise engine's reading of its own file.
zorvane_fuzz(container SOURCES ContainerFuzz.cpp LIBS zorvane_engine_core Qt6::Gui)
# The same file read as the running engine reads it: streamed, entry by entry.
zorvane_fuzz(container_stream SOURCES ContainerStreamFuzz.cpp LIBS zorvane_engine_core Qt6::Gui)
