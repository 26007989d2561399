// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's warnings as test failures. Called from a test's init(), so that it holds for every test
// function and data row of it.

#include <QRegularExpression>
#include <QtTest>

namespace testing {

inline void FailOnQtWarnings() {
    // Every warning fails the test, but the one that the offscreen platform the tests run on
    // gives whenever a window is shown: that is the platform's own limitation, not something the
    // program does.
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
    // Qt 6.4's failOnWarning leaves critical messages alone: those end the test program instead,
    // as a failure. (Read at the first critical message of the run.)
    qputenv("QT_FATAL_CRITICALS", "1");
}

}  // namespace testing
