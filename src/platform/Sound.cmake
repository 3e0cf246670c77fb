# Sound playback: MIDI through FluidSynth, the other types through Qt Multimedia.
zorvane_library(zorvane_soundplayer
    SOURCES
        SoundPlayer.cpp
    LIBS Qt6::Core Qt6::Multimedia PkgConfig::FLUIDSYNTH)

# MP3 encoding through LAME: the web page's sounds and recorded voice messages.
find_library(LAME_LIBRARY mp3lame REQUIRED)
find_path(LAME_INCLUDE_DIR lame/lame.h REQUIRED)
zorvane_library(zorvane_mp3
    SOURCES
        Mp3Encoder.cpp
    LIBS Qt6::Core ${LAME_LIBRARY})
target_include_directories(zorvane_mp3 PRIVATE "${LAME_INCLUDE_DIR}")

# Recording from the sound server's input devices through Qt Multimedia;
# libpulse tells a server that refuses the connection from one without inputs.
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
zorvane_library(zorvane_soundrecorder
    SOURCES
        SoundRecorder.cpp
    LIBS Qt6::Core Qt6::Multimedia PkgConfig::PULSE)
