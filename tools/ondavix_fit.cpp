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
#include "fit/line_report.hpp"
#include "fit/series_file.hpp"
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

// --line: the series' straight line, and the length its slope gives.
int fitSeries(const tools::FitOptions& options, const std::string& contents, const std::string& shown)
{
    const pattern::SeriesText series = pattern::readSeriesText(contents);
    if (series.problem)
        return fail(tools::kExitFitBadUsage, shown + ": " + terminal::escaped(pattern::inEnglish(series)));
    if (auto refusal = pattern::whyNoLine(series.points, options.lineForm)) {
        if (refusal->row > 0)
            refusal->row = series.lines[refusal->row - 1];
        return fail(tools::kExitFitBadUsage,
                    shown + ": " + pattern::inEnglish(*refusal, options.lineForm, "line"));
    }
    pattern::LineReport report;
    report.kind = options.series;
    report.fit = pattern::fitLine(series.points, options.lineForm);
    report.doubt = pattern::doubtAbout(report.fit);
    report.target = options.derive;
    if (options.derive)
        report.derived = pattern::derive(options.series, *options.derive, options.with, report.fit);
    report.reference = options.reference;
    report.source = shown;
    const int written = writeToStandardOutput(options.json ? pattern::lineReportJson(report)
                                                           : pattern::lineReportText(report));
    if (written != 0)
        return written;
    if (report.doubt)
        return fail(tools::kExitNotFitted, "not credible: " + pattern::inEnglish(*report.doubt, report.fit));
    if (options.derive && !report.derived)
        return fail(tools::kExitNotFitted, "the slope is not positive: it gives no length");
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
    if (options.line) {
        if (file.tooLarge)
            return fail(tools::kExitFitBadUsage, shown + ": too large for a series");
        return fitSeries(options, file.contents, shown);
    }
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
