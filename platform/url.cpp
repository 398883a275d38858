// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/url.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {
bool openWithDesktop(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

UrlOpener& opener()
{
    static UrlOpener current = openWithDesktop;
    return current;
}
}  // namespace

bool openWebAddress(const QString& address) { return opener()(address); }

UrlOpener setUrlOpener(UrlOpener replacement)
{
    UrlOpener previous = std::move(opener());
    opener() = replacement ? std::move(replacement) : UrlOpener(openWithDesktop);
    return previous;
}

}  // namespace platform
