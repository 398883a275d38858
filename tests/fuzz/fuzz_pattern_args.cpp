// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern tool's arguments: the input is split at NUL bytes into words.
// What they parse to is computed, formatted and written as the tool does,
// through the same writer, to a file in memory (never to the path the
// arguments name).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "message_checks.hpp"
#include "pattern/atomic_file.hpp"
#include "pattern/pattern.hpp"
#include "pattern/pattern_writer.hpp"
#include "tools/pattern_options.hpp"

namespace {

// A file of this process's own in memory (/dev/shm), or in /tmp.
const std::string& scratchFile()
{
    static const std::string path = [] {
        const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(folder) + "/ondavix-fuzz-" + std::to_string(::getpid()) + ".out";
    }();
    return path;
}

std::string readBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const tools::ParseResult parsed = tools::parsePatternArguments(words);
    if (!parsed.options) {
        // A refusal is one printable line that says what is wrong.
        if (parsed.error.empty() || !isPrintableLine(parsed.error))
            __builtin_trap();
        return 0;
    }
    const pattern::Setting& o = parsed.options->setting;
    if (o.widthMicrometres < 10 || o.widthMicrometres > 100 || o.separationMicrometres < 0 ||
        o.separationMicrometres > 100 || o.wavelengthNanometres < 400 || o.wavelengthNanometres > 750 ||
        o.stripWidth < 1 || o.stripWidth > 16384 || o.stripHeight < 1 || o.stripHeight > 16384 ||
        o.slits < 1 || o.slits > 20 || o.distanceCentimetres < 50 || o.distanceCentimetres > 300)
        __builtin_trap();
    const pattern::Pattern computed = pattern::computePattern(o);
    if (computed.strip.size() != static_cast<std::size_t>(o.stripWidth))
        __builtin_trap();
    if (o.experiment().isDoubleSlitAtOneMetre()) {
        // The two-slit sweep of the window as it starts: 1000 or 1001 samples.
        if (computed.samples.size() != 1000 && computed.samples.size() != 1001)
            __builtin_trap();
    } else if (computed.samples.size() % 2 == 0 || computed.samples.front().x >= -0.1 ||
               computed.samples.back().x <= 0.1) {
        // Any other experiment: the whole view, symmetric about the centre.
        __builtin_trap();
    }
    for (const model::Sample& s : computed.samples)
        if (!(s.intensity >= 0.0f && s.intensity <= 1.0f))
            __builtin_trap();
    // Formatted and written as the tool writes it, read back whole.
    const tools::PatternOptions& options = *parsed.options;
    const std::string output = options.format == tools::Format::json
                                   ? pattern::patternJson(o, computed)
                                   : pattern::patternCsv(computed.samples, options.csvStyle);
    const pattern::Written written = pattern::writeFile(scratchFile(), output);
    if (!written.ok() || !isPrintableLine(written.note) || readBack(scratchFile()) != output)
        __builtin_trap();
    return 0;
}
