// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's home page, written without a scheme. Packagers may set
// another with -DONDAVIX_HOME_PAGE=... at configure time.
extern const QString kHomePageAddress;

// Longest address that is opened, prefix included.
inline constexpr int kLongestAddress = 255;

// Opens a web address in the user's browser, putting "http://" in front when
// the address holds it nowhere (letter case aside). True when the opening
// was started; an address longer than kLongestAddress is not opened.
bool openurl(QString address);
