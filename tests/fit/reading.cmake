# SPDX-License-Identifier: GPL-3.0-or-later
# How ondavix-fit reads its measurement: ondavix-pattern's own CSV as it
# is, columns by their names or as --columns says, standard input, pipes
# with and without a writer, and what is refused (a device, a unit it does
# not know, columns it cannot tell apart). Every run that might wait is
# stopped after ten seconds, so that waiting fails rather than hangs.
set(reading ${CMAKE_CURRENT_BINARY_DIR}/reading)
set(sensor ${PROJECT_SOURCE_DIR}/tests/data/sensor/single_slit_scan.csv)

add_test(NAME fit.reading.make_inputs
         COMMAND sh -c "rm -rf ${reading} && mkdir -p ${reading} &&
                        $<TARGET_FILE:ondavix-pattern> --width 20 --separation 80 > ${reading}/pattern.csv &&
                        awk -F, '{ print $2 \",\" $1 }' ${reading}/pattern.csv > ${reading}/swapped.csv &&
                        tail -n +2 ${reading}/swapped.csv > ${reading}/swapped-headerless.csv &&
                        printf 'x (in),I\\n1,2\\n2,3\\n3,1\\n' > ${reading}/inches.csv &&
                        mkfifo ${reading}/nobody-writes.fifo &&
                        printf '\\211PNG\\r\\n\\032\\n\\000\\000\\000\\rIHDR' > ${reading}/fringes.dat")
set_tests_properties(fit.reading.make_inputs PROPERTIES FIXTURES_SETUP fit_reading_inputs LABELS fit)

# The slits of the pattern tool's CSV, found again: a = 20 um, d = 80 um.
set(slits_found "\n  a += (19\\.9999|20\\.0000).* µm\n  d += (79\\.9999|80\\.0000).* µm\n")

function(add_reading_test name)
  add_tool_test(NAME fit.reading.${name} COMMAND ondavix-fit TIMEOUT 10 ${ARGN})
  set_tests_properties(fit.reading.${name} PROPERTIES FIXTURES_REQUIRED fit_reading_inputs LABELS "tool;fit")
endfunction()

add_reading_test(pattern_tools_own_csv ARGS ${reading}/pattern.csv EXIT 0 STDOUT "${slits_found}")
add_reading_test(standard_input ARGS - STDIN ${reading}/pattern.csv EXIT 0 STDOUT "${slits_found}")
add_reading_test(intensity_first_by_name ARGS ${reading}/swapped.csv EXIT 0 STDOUT "${slits_found}")
add_reading_test(columns_as_told ARGS --columns 2,1 ${reading}/swapped.csv EXIT 0 STDOUT "${slits_found}")
add_reading_test(columns_as_told_among_four ARGS --columns=1,2 ${reading}/pattern.csv EXIT 0 STDOUT "${slits_found}")
add_reading_test(help_says_columns_and_standard_input ARGS --help EXIT 0 ENV LANGUAGE=en
                 STDOUT "--columns X,I\\[,S\\].*- is standard input|- is standard input.*--columns X,I\\[,S\\]")

# A pipe: read to its end when a program writes into it, even one that
# opens it a moment later; given up with one line when none comes in the
# tool's ten seconds.
find_program(ONDAVIX_BASH bash)
if(ONDAVIX_BASH)
  add_test(NAME fit.reading.pipe_from_a_command
           COMMAND ${ONDAVIX_BASH} -c "timeout 10 $<TARGET_FILE:ondavix-fit> --format json <(cat ${reading}/pattern.csv) |
                                       grep -q '\"converged\": true'")
  set_tests_properties(fit.reading.pipe_from_a_command PROPERTIES FIXTURES_REQUIRED fit_reading_inputs LABELS "tool;fit")
endif()
add_test(NAME fit.reading.pipe_named_as_a_file
         COMMAND sh -c "cat ${reading}/pattern.csv | timeout 10 $<TARGET_FILE:ondavix-fit> --format json /dev/stdin |
                        grep -q '\"converged\": true'")
set_tests_properties(fit.reading.pipe_named_as_a_file PROPERTIES FIXTURES_REQUIRED fit_reading_inputs LABELS "tool;fit")
add_reading_test(named_pipe_without_writer ARGS ${reading}/nobody-writes.fifo EXIT 2 TIMEOUT 60
                 STDERR "^ondavix-fit: cannot read '.*nobody-writes.fifo': nothing came from it in 10 s; given up\n$")
add_test(NAME fit.reading.named_pipe_whose_writer_comes_later
         COMMAND sh -c "rm -f ${reading}/later.fifo && mkfifo ${reading}/later.fifo || exit 1
                        (sleep 1 && timeout 30 sh -c 'cat ${reading}/pattern.csv > ${reading}/later.fifo') &
                        timeout 60 $<TARGET_FILE:ondavix-fit> --format json ${reading}/later.fifo |
                        grep -q '\"converged\": true'")
set_tests_properties(fit.reading.named_pipe_whose_writer_comes_later PROPERTIES FIXTURES_REQUIRED fit_reading_inputs
                     LABELS "tool;fit")
# A photograph (a PNG's first bytes, made by fit.reading.make_inputs) is
# told for what it is, whatever its name.
add_reading_test(photograph ARGS ${reading}/fringes.dat EXIT 2
                 STDERR "^ondavix-fit: '.*fringes.dat': a photograph: open it in the window to draw its profile\n$")

# Refused, one line and exit 2.
foreach(bad
    "a_device|/dev/zero|cannot read '/dev/zero': a disk or a device, not a file"
    "a_device_on_standard_input|-@@<@@/dev/zero|cannot read standard input: a disk or a device, not a file"
    "column_zero|--columns=0,2@@${reading}/pattern.csv|--columns counts the columns from 1: 0 is not a column"
    "column_twice|--columns=2,2@@${reading}/pattern.csv|--columns gives column 2 twice: the position, the intensity and the sigma"
    "sigma_column_twice|--columns=1,2,1@@${reading}/pattern.csv|--columns gives column 1 twice"
    "columns_not_integers|--columns=x,2@@${reading}/pattern.csv|--columns takes two or three column numbers .*, not 'x,2'"
    "columns_not_whole|--columns=1.5,2@@${reading}/pattern.csv|--columns takes two or three column numbers .*, not '1.5,2'"
    "one_column|--columns=1@@${reading}/pattern.csv|--columns takes two or three column numbers .*, not '1'"
    "four_columns|--columns=1,2,3,4@@${reading}/pattern.csv|--columns takes two or three column numbers"
    "column_beyond_the_file|--columns=1,5@@${reading}/pattern.csv|pattern.csv': column 5 is asked for, and the file has 4 columns"
    "angle_as_the_position|--columns=3,2@@${sensor}|single_slit_scan.csv': the position's column 3 \"Angle \\(rad\\)\" is in \"rad\", a unit the reader does not know"
    "unit_it_does_not_know|${reading}/inches.csv|inches.csv': the position's column 1 \"x \\(in\\)\" is in \"in\""
    "intensity_first_without_header|${reading}/swapped-headerless.csv|swapped-headerless.csv': the second column is in order and the first is not: the intensity seems to come first")
  string(REPLACE "|" ";" fields "${bad}")
  list(GET fields 0 name)
  list(GET fields 1 args)
  list(GET fields 2 message)
  string(REPLACE "@@" ";" args "${args}")
  set(input)
  list(FIND args "<" redirect)
  if(NOT redirect EQUAL -1)
    math(EXPR from "${redirect} + 1")
    list(GET args ${from} input)
    list(SUBLIST args 0 ${redirect} args)
    set(input STDIN ${input})
  endif()
  add_reading_test(rejects.${name} ARGS ${args} ${input} EXIT 2 STDERR "^ondavix-fit: .*${message}")
endforeach()
