// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/help_language.hpp"

#include <libintl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tools {

namespace {

constexpr const char* kSourceLanguage = "en";
constexpr const char* kDomain = "ondavix";
bool translating = false;

// The catalogues' folder: ONDAVIX_LOCALE_FROM_PROGRAM from the program's own
// folder, which the build tree lays out as an install does, so that both
// an installed tool and one run from the build find theirs.
std::string localeFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size() - 1)
        return ONDAVIX_LOCALE_INSTALLED;
    const std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1) + ONDAVIX_LOCALE_FROM_PROGRAM;
}

bool hasCatalogue(const std::string& folder, std::string_view code)
{
    const std::string file = folder + "/" + std::string(code) + "/LC_MESSAGES/" + kDomain + ".mo";
    return access(file.c_str(), R_OK) == 0;
}

// "fr_FR.UTF-8", "en-GB", "de@euro": the language's code, in lower case.
std::string languageCode(std::string_view name)
{
    std::string code(name.substr(0, name.find_first_of("_-.@")));
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace

std::string helpLanguage(const std::function<const char*(const char*)>& environment,
                         const std::function<bool(std::string_view code)>& translated)
{
    const auto set = [&](const char* variable) -> std::string_view {
        const char* value = environment(variable);
        return value ? value : "";
    };
    std::string_view wanted = set("LANGUAGE");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (wanted.empty())
            wanted = set(variable);
    for (std::size_t start = 0; start < wanted.size();) {
        const std::size_t end = std::min(wanted.find(':', start), wanted.size());
        const std::string code = languageCode(wanted.substr(start, end - start));
        if (code == kSourceLanguage || (!code.empty() && translated(code)))
            return code;
        start = end + 1;
    }
    return kSourceLanguage;
}

void useHelpLanguage()
{
    const std::string folder = localeFolder();
    const std::string language = helpLanguage(
        [](const char* variable) { return std::getenv(variable); },
        [&](std::string_view code) { return hasCatalogue(folder, code); });
    if (language == kSourceLanguage)
        return;
    // gettext reads LANGUAGE's list only outside the C locale (and, from
    // glibc 2.41 on, outside C.UTF-8 too): where the desktop's locale is C
    // or not installed, the chosen language's own locale if the system has
    // it, else C.UTF-8, under which older glibc still reads the list.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || std::strcmp(messages, "POSIX") == 0 || std::strcmp(messages, "C") == 0 ||
        std::strncmp(messages, "C.", 2) == 0) {
        std::string own = language + "_" + language + ".UTF-8";  // fr_FR.UTF-8
        for (std::size_t i = language.size() + 1; i < 2 * language.size() + 1; ++i)
            own[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(own[i])));
        if (!std::setlocale(LC_MESSAGES, own.c_str()))
            std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    setenv("LANGUAGE", language.c_str(), 1);
    bindtextdomain(kDomain, folder.c_str());
    // The catalogues are UTF-8, as the window's help is whatever the locale.
    bind_textdomain_codeset(kDomain, "UTF-8");
    translating = true;
}

std::string tr(const char* english)
{
    return translating ? dgettext(kDomain, english) : english;
}

std::string trFormat(const char* english, ...)
{
    const std::string format = tr(english);
    va_list arguments, again;
    va_start(arguments, english);
    va_copy(again, arguments);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), arguments);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format.c_str(), again);
#pragma GCC diagnostic pop
    va_end(again);
    va_end(arguments);
    return text;
}

}  // namespace tools
