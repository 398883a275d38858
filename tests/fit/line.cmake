# SPDX-License-Identifier: GPL-3.0-or-later
# ondavix-fit --line: a series of fringe spacings against D as a class
# measures it, in both styles of CSV; what the slope gives (d: 633 nm /
# 6.3309 mm/m = 99.99 um, its relative uncertainty that of the slope,
# 0.0135/6.331, and of lambda, 1/633, in quadrature: 0.27 um); each kind of bad
# series, one line and exit 2; a line not credible, exit 1; numpy's own
# weighted least squares on the same files.
set(series ${CMAKE_CURRENT_BINARY_DIR}/series)
add_test(NAME fit.make_series
         COMMAND sh -c "mkdir -p ${series} && cd ${series} &&
                        printf 'D (m),u(D) (m),i (mm),u(i) (mm)\\n0.5,0.005,3.2,0.05\\n1.0,0.005,6.3,0.05\\n1.5,0.005,9.5,0.05\\n2.0,0.005,12.7,0.05\\n2.5,0.005,15.8,0.05\\n' > points.csv &&
                        tr ',.' ';,' < points.csv > commas.csv &&
                        printf '0.5\\t3.2\\n1\\t6.3\\n1.5\\t9.5\\n2\\t12.7\\n2.5\\t15.8\\n' > unweighted.tsv &&
                        printf '0.5,0.005,3.2,0.05\\n1.0,0.005,6.3,0.05\\n1.5,0.005,12.5,0.05\\n2.0,0.005,12.7,0.05\\n' > stray.csv &&
                        printf 'x,y\\n1,2\\n2,3.5\\n' > two.csv &&
                        printf 'D;i\\n0,5;3,2\\n1,0;abc\\n' > not_a_number.csv &&
                        printf 'D,u(D),i,u(i)\\n0.5,0.005,3.2,0.05\\n1.0,0.005,6.3,0\\n' > zero_uncertainty.csv &&
                        printf '0.5,-0.005,3.2,0.05\\n1.0,0.005,6.3,0.05\\n' > negative_uncertainty.csv &&
                        printf '# one row\\n0.5,0.005,3.2,0.05\\n' > one_row.csv &&
                        printf '1,0.005,3.2,0.05\\n1,0.005,6.3,0.05\\n1,0.005,6.1,0.05\\n' > all_x_equal.csv &&
                        printf '0.5,3.2,0.05\\n' > three_fields.csv &&
                        printf 'D,i\\n' > header_only.csv &&
                        printf '0.5,,3.2,0.05\\n1.0,,6.3,\\n' > mixed.csv")
set_tests_properties(fit.make_series PROPERTIES FIXTURES_SETUP fit_series LABELS fit)

function(add_line_test name)
  add_tool_test(NAME fit.line.${name} COMMAND ondavix-fit ${ARGN})
  set_tests_properties(fit.line.${name} PROPERTIES FIXTURES_REQUIRED fit_series LABELS "tool;fit")
endfunction()

# The five points lie on i = 6.32 D + 0.02 mm (hand-worked: the affine line
# through them, weighted equally since every u(i) is the same); lambda =
# slope d = 6.32e-3 * 100 um = 632 nm, and its uncertainty
# 0.05 / sqrt(sum (D - mean)^2) = 0.05 / sqrt(2.5) = 0.0316 mm/m, 3.16 nm.
set(affine "Line y = slope x \\+ intercept of 5 points of i \\(mm\\) against D \\(m\\), weighted by u\\(y\\)\nread: '[^']*'\n  slope = 6\\.320 ± 0\\.032 mm/m\n  intercept = 0\\.020 ± 0\\.052 mm\n  chi\\^2/dof = 0\\.533 with 3 degrees of freedom")
add_line_test(affine_points ARGS --line ${series}/points.csv EXIT 0 STDOUT "^${affine}")
add_line_test(affine_semicolons ARGS --line ${series}/commas.csv EXIT 0 STDOUT "^${affine}")
add_line_test(wavelength ARGS --line ${series}/points.csv --derive lambda --with d=100 --reference 633 EXIT 0
              STDOUT "\nlambda = \\(632 ± 3\\) nm\n  z = 0\\.316 from the reference 633 nm\n$")
add_line_test(wavelength_json ARGS --line ${series}/points.csv --derive=lambda --with=d=100 --format json EXIT 0
              STDOUT "^\\{\"format_version\": 1, \"credible\": true, \"series\": \"i-D\", \"form\": \"affine\", \"weighted\": true, \"points\": 5, \"slope\": \\{\"value\": 6\\.32[0-9]*, .*\"derived\": \\{\"name\": \"lambda\", \"unit\": \"nm\", \"value\": 63(1\\.99[0-9]*|2(\\.0[0-9]*)?), \"uncertainty\": 3\\.162277[0-9]*, \"written\": \"\\(632 ± 3\\) nm\"")
add_line_test(through_origin_separation ARGS --line --through-origin ${series}/points.csv --derive d --with lambda=633+-1 EXIT 0
              STDOUT "Line through the origin of 5 points.*\n  slope = 6\\.331 ± 0\\.013 mm/m\n.*\nd = \\(99\\.99 ± 0\\.27\\) µm\n$")
add_line_test(unweighted_tabs ARGS --line ${series}/unweighted.tsv EXIT 0
              STDOUT "^Line y = slope x \\+ intercept of 5 points of i \\(mm\\) against D \\(m\\), equal weights, uncertainties from the scatter\n")
add_line_test(one_row_through_origin ARGS --line --through-origin ${series}/one_row.csv EXIT 0
              STDOUT "  slope = 6\\.40 ± 0\\.10 mm/m\n")
add_line_test(help_lists_the_line ARGS --help EXIT 0 STDOUT "\n  --line\n.*\n  --through-origin\n" ENV LANGUAGE=en)

# Bad series and bad arguments: one line each, exit 2.
foreach(bad
    "not_a_number|not_a_number.csv|not_a_number.csv': line 3: 'abc' is not a number"
    "zero_uncertainty|zero_uncertainty.csv|zero_uncertainty.csv.: line 3: an uncertainty of zero or less"
    "negative_uncertainty|negative_uncertainty.csv|line 1: an uncertainty of zero or less"
    "one_row|one_row.csv|a line needs two rows at least"
    "all_x_equal|all_x_equal.csv|every x is the same: no slope can be drawn"
    "three_fields|three_fields.csv|line 1: a row is x and y, or x, u.x., y and u.y.: 2 or 4 fields"
    "header_only|header_only.csv|no row of numbers"
    "uncertainties_mixed|mixed.csv|line 2: u.y. is given on some rows and not on others")
  string(REPLACE "|" ";" fields "${bad}")
  list(GET fields 0 name)
  list(GET fields 1 file)
  list(GET fields 2 message)
  add_line_test(rejects.${name} ARGS --line ${series}/${file} EXIT 2 STDERR "^ondavix-fit: .*${message}")
endforeach()
foreach(bad
    "no_file|--line|no series given"
    "pattern_flag|--line@@--weights=sigma@@points.csv|--weights applies to the fit of a pattern, not to --line"
    "line_flag_alone|--derive=lambda@@points.csv|--derive applies to a series' line: give --line too"
    "length_not_held|--line@@--derive=a@@--with=d=100@@points.csv|--derive a: the slope of i-D holds no a"
    "length_missing|--line@@--derive=lambda@@points.csv|needs the value of d"
    "unknown_series|--line@@--series=i-x@@points.csv|--series takes i-D, i-1/d, i-lambda or width-D, not 'i-x'"
    "bad_known|--line@@--with=d=-3@@points.csv|--with takes NAME=VALUE or NAME=VALUE\\+-U pairs"
    "reference_alone|--line@@--reference=633@@points.csv|--reference is a value of the length derived")
  string(REPLACE "|" ";" fields "${bad}")
  list(GET fields 0 name)
  list(GET fields 1 args)
  list(GET fields 2 message)
  string(REPLACE "@@" ";" args "${args}")
  list(TRANSFORM args REPLACE "^points\\.csv$" "${series}/points.csv")
  add_line_test(rejects.${name} ARGS ${args} EXIT 2 STDERR "^ondavix-fit: .*${message}")
endforeach()

# Points far off the line for their uncertainties: the report, then why it
# is not credible, and exit 1; so too two points without uncertainties.
add_test(NAME fit.line.not_credible
         COMMAND sh -c "(${fit_tool} --line --derive lambda --with d=100 ${series}/stray.csv > ${series}/stray.out 2> ${series}/stray.err; test $? -eq 1) &&
                        grep -q '^not credible: the points lie further from the line than their uncertainties allow' ${series}/stray.out &&
                        ! grep -q '^lambda = ' ${series}/stray.out &&
                        test $(wc -l < ${series}/stray.err) -eq 1 &&
                        (${fit_tool} --line ${series}/two.csv > ${series}/two.out 2> ${series}/two.err; test $? -eq 1) &&
                        grep -q '^not credible: no degree of freedom is left' ${series}/two.out")
set_tests_properties(fit.line.not_credible PROPERTIES FIXTURES_REQUIRED fit_series LABELS "tool;fit")

# numpy's weighted least squares, written in the script, on the same files.
add_test(NAME fit.line.numpy_agrees
         COMMAND ${ONDAVIX_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/line_numpy_check.py ${fit_tool} ${series})
set_tests_properties(fit.line.numpy_agrees PROPERTIES FIXTURES_REQUIRED fit_series LABELS fit TIMEOUT 120)
