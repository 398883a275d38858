// SPDX-License-Identifier: GPL-3.0-or-later
// ondavix-pattern: prints the double-slit pattern for one setting.
#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/pattern_options.hpp"
#include "tools/pattern_output.hpp"

namespace {
constexpr int kBadUsage = 2;
}

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tools::ParseResult parsed = tools::parsePatternArguments(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "ondavix-pattern: %s\n", parsed.error.c_str());
        return kBadUsage;
    }
    const tools::PatternOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(tools::patternUsage().c_str(), stdout);
        return 0;
    }
    const tools::Pattern pattern = tools::computePattern(options);
    const std::string text = options.format == tools::Format::json ? tools::patternJson(options, pattern)
                                                                   : tools::patternCsv(pattern);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::perror("ondavix-pattern: cannot write the pattern");
        return 1;
    }
    return 0;
}
