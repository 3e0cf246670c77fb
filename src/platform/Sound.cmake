# Sound playback: MIDI through FluidSynth, the other types through Qt Multimedia.
zorvane_library(zorvane_soundplayer
    SOURCES
        SoundPlayer.cpp
    LIBS Qt6::Core Qt6::Multimedia PkgConfig::FLUIDSYNTH)
