# Installs the desktop files and the sample libraries into a fresh prefix
# and checks what lands there: the layout, the program each desktop entry
# starts, both validators on the installed files, and no default handler.
# cmake -DBUILD_DIR=.. -DPREFIX=.. -DAPP_ID=.. -DPLAYER_ID=.. -DSUBDIR=.. -DDESKTOP_FILE_VALIDATE=..
#       -DAPPSTREAMCLI=.. -DSAMPLE=<one sample file under the working folder> -P CheckInstall.cmake

file(REMOVE_RECURSE "${PREFIX}")
foreach(component zorvane_desktop zorvane_samples)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}"
                            --component ${component} --prefix "${PREFIX}"
                    RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake --install of ${component} failed: ${result}")
    endif()
endforeach()

set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
set(player "${PREFIX}/share/applications/${PLAYER_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(expected "${desktop}" "${player}" "${metainfo}"
             "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg" "${PREFIX}/${SUBDIR}/${SAMPLE}")
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
if(NOT exec_line STREQUAL "Exec=${PREFIX}/${SUBDIR}/zorvane")
    message(FATAL_ERROR "the desktop entry starts '${exec_line}', not ${PREFIX}/${SUBDIR}/zorvane")
endif()

file(STRINGS "${player}" exec_line REGEX "^Exec=")
if(NOT exec_line STREQUAL "Exec=${PREFIX}/${SUBDIR}/zorvane --play %f")
    message(FATAL_ERROR "the player entry starts '${exec_line}', not ${PREFIX}/${SUBDIR}/zorvane --play")
endif()
# A default would change what a double-click on a received file does.
file(GLOB_RECURSE defaults "${PREFIX}/*mimeapps.list" "${PREFIX}/*defaults.list")
if(defaults)
    message(FATAL_ERROR "installed as a default handler: ${defaults}")
endif()

foreach(check "${DESKTOP_FILE_VALIDATE};${desktop}" "${DESKTOP_FILE_VALIDATE};${player}"
              "${APPSTREAMCLI};validate;--no-net;${metainfo}")
    execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${check} failed:\n${out}")
    endif()
endforeach()
