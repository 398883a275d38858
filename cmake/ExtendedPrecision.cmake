# SPDX-License-Identifier: GPL-3.0-or-later
# The fringe model wants a long double with a 64-bit significand (x86
# extended). Say at configure time when this compiler has none, so that the
# fallback to double is never silent.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64);
int main() { return 0; }
]=] ONDAVIX_HAS_X87_EXTENDED)
if(ONDAVIX_HAS_X87_EXTENDED)
  message(STATUS "Fringe model: extended precision (64-bit significand long double)")
else()
  message(WARNING "Fringe model: this compiler's long double has no 64-bit significand; "
                  "the model falls back to double precision and the bit-exact tests are skipped")
endif()
