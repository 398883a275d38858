// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/homepage.hpp"

#include "platform/url.hpp"

const QString kHomePageAddress = QStringLiteral(ONDAVIX_HOME_PAGE);

namespace {
// Only A to Z change: the test must not depend on the user's locale.
QString asciiLowerCase(QString text)
{
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return text;
}
}  // namespace

bool openurl(QString address)
{
    const QString prefix = QStringLiteral("http://");
    if (!asciiLowerCase(address).contains(prefix))
        address.prepend(prefix);
    // Cutting a longer address would open some other page: refuse it whole.
    if (address.size() > kLongestAddress)
        return false;
    return platform::openWebAddress(address);
}
