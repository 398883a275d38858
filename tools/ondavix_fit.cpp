// SPDX-License-Identifier: GPL-3.0-or-later
// ondavix-fit: fits the slits' pattern to a measurement and says how sure the fit is.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "fit/fit_report.hpp"
#include "pattern/file_read.hpp"
#include "pattern/measurement.hpp"
#include "pattern/picture_bytes.hpp"
#include "support/process_start.hpp"
#include "support/program_notice.hpp"
#include "support/terminal_text.hpp"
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
    // A standard output closed at the start would drop the report: not done.
    if (process::closedAtStart(STDOUT_FILENO))
        return fail(tools::kExitNotFitted, "cannot write to standard output: it is closed");
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return fail(tools::kExitNotFitted,
                    std::string("cannot write to standard output: ") + std::strerror(errno));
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

    // "-" is standard input; any other name a file, or a pipe (ondavix-fit <(command)).
    const bool standardInput = options.file == "-";
    const std::string shown = standardInput ? std::string("standard input") : terminal::quoted(options.file);
    pattern::FileRead file =
        standardInput
            ? pattern::readStandardInput(pattern::kLargestMeasurementBytes)
            : pattern::readFile(options.file, pattern::kLargestMeasurementBytes, pattern::Pipes::readToEnd);
    if (file.failure.failed()) {
        // The system's reason where opening failed (no name is no such
        // file); a folder, or a read that broke off, is said as such.
        using Step = pattern::FileFailure::Step;
        const Step step = file.failure.step;
        if (step == Step::readStalled)
            return fail(tools::kExitFitBadUsage, "cannot read " + shown + ": nothing came from it in " +
                                                     std::to_string(pattern::kStreamPatience.count() / 1000) +
                                                     " s; given up");
        if (step == Step::device || step == Step::notRegular)
            return fail(tools::kExitFitBadUsage,
                        "cannot read " + shown + ": " +
                            (step == Step::device ? "a disk or a device, not a file"
                                                  : "not a regular file, nor a pipe"));
        const int error = step == Step::noName ? ENOENT : step == Step::open ? file.failure.error : 0;
        return fail(tools::kExitFitBadUsage,
                    "cannot read " + shown +
                        (error != 0 ? std::string(": ") + std::strerror(error) : std::string()));
    }
    // A photograph's profile is drawn in the window, along the line its user marks.
    if (pattern::isPicture(file.contents))
        return fail(tools::kExitFitBadUsage,
                    shown + ": a photograph: open it in the window to draw its profile");
    const pattern::MeasurementRead read = file.tooLarge
                                              ? pattern::refusedRead(pattern::ReadProblem::tooLarge)
                                              : pattern::readMeasurement(file.contents, options.columns);
    // The file's bytes are not needed by the fit: their room goes back now.
    std::string().swap(file.contents);
    if (!read.measurement)
        return fail(tools::kExitFitBadUsage, shown + ": " + terminal::escaped(read.error));
    if (const auto why = pattern::whyNotFittable(options.setup, *read.measurement))
        return fail(tools::kExitFitBadUsage, shown + ": " + *why);
    // The progress, when asked for, on standard error: a line at each tenth.
    int tenthsShown = -1;
    pattern::FitControl control;
    if (options.progress)
        control.progress = [&](double fraction) {
            const int tenth = static_cast<int>(fraction * 10);
            if (tenth <= tenthsShown)
                return;
            tenthsShown = tenth;
            std::fprintf(stderr, "ondavix-fit: %d %%\n", tenth * 10);
        };
    const pattern::FringeFit fit = pattern::fitFringes(*read.measurement, options.setup, control);
    const int written = writeToStandardOutput(
        options.json ? pattern::fitReportJson(fit, read.measurement->description)
                     : pattern::fitReportText(fit, terminal::escaped(read.measurement->description)));
    if (written != 0)
        return written;
    if (!fit.converged)
        return fail(tools::kExitNotFitted, "no fit: " + terminal::escaped(fit.problem));
    return 0;
}
