zorvane_test(test_SoundPlayer SOURCES SoundPlayerTest.cpp LIBS zorvane_soundplayer Qt6::Multimedia)

# Recording: a private sound server with known inputs, an MP3 decoder
# independent of the encoder (libsndfile's mpg123), and mounts of the test
# process alone for the write errors.
pkg_check_modules(TEST_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
add_library(zorvane_sound_fixture STATIC SoundServer.cpp SoundDecoding.cpp PrivateMounts.cpp)
zorvane_target_defaults(zorvane_sound_fixture)
target_include_directories(zorvane_sound_fixture PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}"
                                                        "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(zorvane_sound_fixture PUBLIC zorvane_soundrecorder GTest::gtest Qt6::Test
                                                   PkgConfig::TEST_SNDFILE)

zorvane_test(test_SoundRecorder SOURCES SoundRecorderTest.cpp
    LIBS zorvane_soundrecorder zorvane_sound_fixture)
