# Writes a manual page from a program's --help text, so that the page names
# every command and option the program itself knows.
# Called as: cmake -DPROGRAM=path -DNAME=name -DSUMMARY=text -DVERSION=x.y.z
#                  [-DFILES_FROM=file.roff] -DOUTPUT=file.1 -P HelpToMan.cmake
# FILES_FROM, when given, holds the body of a FILES section.
execute_process(COMMAND ${PROGRAM} --help
                OUTPUT_VARIABLE help
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed with ${status}")
endif()

# roff reads a backslash as an escape and a leading dot or quote as a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")
string(REPLACE "-" "\\-" help "${help}")

set(files_section "")
if(FILES_FROM)
  file(READ ${FILES_FROM} files)
  set(files_section ".SH FILES\n${files}")
endif()

string(TOUPPER "${NAME}" title)
file(WRITE ${OUTPUT}
".TH ${title} 1 \"\" \"${NAME} ${VERSION}\" \"User Commands\"
.SH NAME
${NAME} \\- ${SUMMARY}
.SH DESCRIPTION
The text below is what
.B ${NAME} \\-\\-help
prints.
.PP
.nf
${help}
.fi
${files_section}")
