// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// What QTRY_VERIFY and QTRY_COMPARE do: the events processed until the
// condition holds (five seconds at most), then checked. Written with
// QTest::qWaitFor, since Qt 6.8's macros do not build under -Wconversion.
#define ONDAVIX_TRY_VERIFY(condition) \
    QVERIFY2(QTest::qWaitFor([&] { return static_cast<bool>(condition); }), #condition)
#define ONDAVIX_TRY_VERIFY2(condition, message) \
    QVERIFY2(QTest::qWaitFor([&] { return static_cast<bool>(condition); }), message)
#define ONDAVIX_TRY_COMPARE(actual, expected)                          \
    do {                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); })); \
        QCOMPARE(actual, expected);                                    \
    } while (false)
