# Writes zorvane-cli's manual page from the program's own help, so the two
# never disagree.
# cmake -DCLI=<zorvane-cli> -DOUTPUT=<page.1> -DVERSION=.. -DDATE=YYYY-MM-DD -P ManPage.cmake

function(zorvane_cli_help out)
    execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE text
                    ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${CLI} ${ARGN} failed (${result}): ${error}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Help text as troff, kept as it is laid out.
function(zorvane_troff_block text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    string(STRIP "${text}" text)
    set(${out} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

zorvane_cli_help(overview --help)
string(REGEX MATCHALL "\n  [a-z]+ " command_lines "${overview}")
set(commands_troff)
foreach(line IN LISTS command_lines)
    string(STRIP "${line}" command)
    zorvane_cli_help(help ${command} --help)
    zorvane_troff_block("${help}" block)
    string(APPEND commands_troff ".SS ${command}\n${block}")
endforeach()
if(NOT commands_troff)
    message(FATAL_ERROR "${CLI} --help lists no commands")
endif()
zorvane_troff_block("${overview}" overview_troff)

file(WRITE "${OUTPUT}" ".TH ZORVANE\\-CLI 1 \"${DATE}\" \"Zorvane ${VERSION}\" \"User Commands\"
.SH NAME
zorvane\\-cli \\- build and look into Zorvane surprises from a shell
.SH SYNOPSIS
.B zorvane\\-cli
.I COMMAND
.RI [ ARGUMENTS ]
.br
.B zorvane\\-cli
.I COMMAND
.B \\-\\-help
.SH DESCRIPTION
.B zorvane\\-cli
runs the code paths of
.BR zorvane (1)
without a window: it builds a surprise exactly as the builder does, shows
and extracts what a surprise holds, runs the picture checks, makes
thumbnails and writes a surprise as a web page.
It uses the engines of the installation it belongs to.
.PP
${overview_troff}.SH COMMANDS
${commands_troff}.SH \"EXIT STATUS\"
0 on success, 1 when a check or the work itself failed (the message is
printed on standard error), 2 for wrong arguments.
.SH \"SEE ALSO\"
.BR zorvane (1)
")
