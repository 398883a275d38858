// SPDX-License-Identifier: GPL-3.0-or-later
// ondavix-fit: fits the slits' pattern to a measurement and says how sure the fit is.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pattern/fit_report.hpp"
#include "pattern/measurement.hpp"
#include "pattern/process_start.hpp"
#include "pattern/program_notice.hpp"
#include "pattern/terminal_text.hpp"
#include "tools/fit_options.hpp"
#include "tools/help_language.hpp"

namespace {

int fail(int status, const std::string& message)
{
    std::fprintf(stderr, "ondavix-fit: %s\n", message.c_str());
    return status;
}

int writeToStandardOutput(const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return fail(tools::kExitNotFitted, std::string("cannot write to standard output: ") + std::strerror(errno));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    process::prepareProcess();
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tools::FitParseResult parsed = tools::parseFitArguments(arguments);
    if (!parsed.options)
        return fail(tools::kExitFitBadUsage, parsed.error);
    const tools::FitOptions& options = *parsed.options;
    if (options.help) {
        tools::useHelpLanguage();
        return writeToStandardOutput(tools::fitUsage());
    }
    if (options.version)
        return writeToStandardOutput(notice::versionText("ondavix-fit"));

    std::ifstream in(options.file, std::ios::binary);
    if (!in)
        return fail(tools::kExitFitBadUsage,
                    "cannot read " + terminal::quoted(options.file) + ": " + std::strerror(errno));
    std::string text(pattern::kLargestMeasurementBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad())
        return fail(tools::kExitFitBadUsage, "cannot read " + terminal::quoted(options.file));
    text.resize(static_cast<std::size_t>(in.gcount()));
    const pattern::MeasurementRead read = text.size() > pattern::kLargestMeasurementBytes
                                              ? pattern::refusedRead(pattern::ReadProblem::tooLarge)
                                              : pattern::readMeasurement(text);
    if (!read.measurement)
        return fail(tools::kExitFitBadUsage, terminal::quoted(options.file) + ": " + terminal::escaped(read.error));
    const pattern::FringeFit fit = pattern::fitFringes(*read.measurement, options.setup);
    const int written = writeToStandardOutput(options.json ? pattern::fitReportJson(fit) : pattern::fitReportText(fit));
    if (written != 0)
        return written;
    if (!fit.converged)
        return fail(tools::kExitNotFitted, "no fit: " + terminal::escaped(fit.problem));
    return 0;
}
