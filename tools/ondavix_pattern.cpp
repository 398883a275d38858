// SPDX-License-Identifier: GPL-3.0-or-later
// ondavix-pattern: prints the double-slit pattern for one setting.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "pattern/atomic_file.hpp"
#include "pattern/pattern.hpp"
#include "pattern/pattern_writer.hpp"
#include "pattern/photon_writer.hpp"
#include "support/process_start.hpp"
#include "support/program_notice.hpp"
#include "support/terminal_text.hpp"
#include "tools/help_language.hpp"
#include "tools/pattern_options.hpp"

namespace {

// All of `text` on standard output, or one line saying why not.
int writeToStandardOutput(const std::string& text)
{
    // A standard output closed at the start would drop the text: not done.
    if (process::closedAtStart(STDOUT_FILENO)) {
        std::fprintf(stderr, "ondavix-pattern: cannot write to standard output: it is closed\n");
        return tools::kExitWriteFailed;
    }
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
    process::prepareProcess();
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tools::ParseResult parsed = tools::parsePatternArguments(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "ondavix-pattern: %s\n", parsed.error.c_str());
        return tools::kExitBadUsage;
    }
    const tools::PatternOptions& options = *parsed.options;
    if (options.help) {
        tools::useHelpLanguage();
        return writeToStandardOutput(tools::patternUsage());
    }
    if (options.version)
        return writeToStandardOutput(notice::versionText("ondavix-pattern"));

    std::string text;
    if (options.photons) {
        const pattern::PhotonRun run{static_cast<std::uint64_t>(*options.photons),
                                     static_cast<std::uint64_t>(options.seed)};
        text = options.format == tools::Format::json
                   ? pattern::photonsJson(options.setting, run)
                   : pattern::photonsCsv(options.setting, run, options.csvStyle);
    } else {
        const pattern::Pattern computed = pattern::computePattern(options.setting);
        text = options.format == tools::Format::json
                   ? pattern::patternJson(options.setting, computed)
                   : pattern::patternCsv(computed.samples, options.csvStyle);
    }
    if (options.output == "-")
        return writeToStandardOutput(text);
    const pattern::Written written = pattern::writeFile(options.output, text);
    if (!written.ok()) {
        std::fprintf(stderr, "ondavix-pattern: %s\n", terminal::escaped(written.error).c_str());
        return tools::kExitWriteFailed;
    }
    if (!written.note.empty())
        std::fprintf(stderr, "ondavix-pattern: %s\n", terminal::escaped(written.note).c_str());
    return 0;
}
