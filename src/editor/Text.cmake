# Text layers and font import. zorvane_editor_text draws text into a layer's
# bitmap and reads font files (Qt Gui only); zorvane_editor_fontdialog is the
# text settings dialog.
zorvane_library(zorvane_editor_text
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/NewText.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TtfComp.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FontImport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DrawFontSettings.cpp
    LIBS Qt6::Gui zorvane_core)

# Festive fonts for a new user: display fonts of Debian's font packages
# (SIL Open Font License; scripts/packages.txt installs them), staged into the
# working folder's Fonts, which the builder registers at every start, with
# their licences beside them in Fonts/Licences. An installation links to the
# system's copies (its package depends on the font packages), so nothing a
# user imported into the staged folder is installed.
# Comfortaa Bold is the text dialog's first-use font.
set(zorvane_starter_fonts
    "fonts-cabinsketch|/usr/share/fonts/truetype/cabinsketch|CabinSketch-Regular.ttf,CabinSketch-Bold.ttf"
    "fonts-comfortaa|/usr/share/fonts/truetype/comfortaa|Comfortaa-Regular.ttf,Comfortaa-Bold.ttf")
set(staged_fonts)
foreach(entry IN LISTS zorvane_starter_fonts)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 package)
    list(GET parts 1 folder)
    list(GET parts 2 names)
    string(REPLACE "," ";" names "${names}")
    set(licence "/usr/share/doc/${package}/copyright")
    set(sources "${licence}")
    foreach(name IN LISTS names)
        list(APPEND sources "${folder}/${name}")
    endforeach()
    set(missing FALSE)
    foreach(source IN LISTS sources)
        if(NOT EXISTS "${source}")
            set(missing TRUE)
        endif()
    endforeach()
    if(missing)
        message(WARNING "${package} is not installed (scripts/setup.sh installs it): "
                        "the working folder's Fonts stays without its fonts")
        continue()
    endif()
    foreach(name IN LISTS names)
        add_custom_command(OUTPUT "${ZORVANE_STAGE_DIR}/Fonts/${name}"
            COMMAND ${CMAKE_COMMAND} -E copy "${folder}/${name}" "${ZORVANE_STAGE_DIR}/Fonts/${name}"
            DEPENDS "${folder}/${name}" VERBATIM)
        list(APPEND staged_fonts "${ZORVANE_STAGE_DIR}/Fonts/${name}")
        zorvane_link("${ZORVANE_DATA_SUBDIR}/Fonts/${name}" "${folder}/${name}"
                     COMPONENT zorvane_samples)
    endforeach()
    add_custom_command(OUTPUT "${ZORVANE_STAGE_DIR}/Fonts/Licences/${package}.copyright"
        COMMAND ${CMAKE_COMMAND} -E copy "${licence}"
                "${ZORVANE_STAGE_DIR}/Fonts/Licences/${package}.copyright"
        DEPENDS "${licence}" VERBATIM)
    list(APPEND staged_fonts "${ZORVANE_STAGE_DIR}/Fonts/Licences/${package}.copyright")
    install(FILES "${licence}" DESTINATION "${ZORVANE_DATA_SUBDIR}/Fonts/Licences"
            RENAME "${package}.copyright" COMPONENT zorvane_samples)
endforeach()
add_custom_target(zorvane_starter_fonts ALL DEPENDS ${staged_fonts})

zorvane_library(zorvane_editor_fontdialog
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fmDrawFont.cpp
    LIBS Qt6::Widgets zorvane_editor_text zorvane_import zorvane_widgets zorvane_artwork)
