zorvane_test(test_SoundPlayer SOURCES SoundPlayerTest.cpp LIBS zorvane_soundplayer Qt6::Multimedia)
