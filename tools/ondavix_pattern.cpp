// SPDX-License-Identifier: GPL-3.0-or-later
// ondavix-pattern: prints the double-slit pattern for one setting.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tools/atomic_file.hpp"
#include "tools/pattern_options.hpp"
#include "tools/pattern_output.hpp"

namespace {

// All of `text` on standard output, or one line saying why not.
int writeToStandardOutput(const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "ondavix-pattern: cannot write to standard output: %s\n", std::strerror(error));
        return tools::kExitWriteFailed;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tools::ParseResult parsed = tools::parsePatternArguments(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "ondavix-pattern: %s\n", parsed.error.c_str());
        return tools::kExitBadUsage;
    }
    const tools::PatternOptions& options = *parsed.options;
    if (options.help)
        return writeToStandardOutput(tools::patternUsage());
    if (options.version)
        return writeToStandardOutput("ondavix-pattern " ONDAVIX_VERSION "\n");

    const tools::Pattern pattern = tools::computePattern(options);
    const std::string text = options.format == tools::Format::json ? tools::patternJson(options, pattern)
                                                                   : tools::patternCsv(pattern, options.csvStyle);
    if (options.output == "-")
        return writeToStandardOutput(text);
    if (const std::string error = tools::writeFileAtomically(options.output, text); !error.empty()) {
        std::fprintf(stderr, "ondavix-pattern: %s\n", tools::escaped(error).c_str());
        return tools::kExitWriteFailed;
    }
    return 0;
}
