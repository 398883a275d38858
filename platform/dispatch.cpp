// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dispatch.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

namespace platform {

namespace {
ErrorReporter& reporter()
{
    static ErrorReporter current = showErrorBox;
    return current;
}
}  // namespace

void showErrorBox(const QString& message)
{
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

ErrorReporter setErrorReporter(ErrorReporter replacement)
{
    ErrorReporter previous = std::move(reporter());
    reporter() = replacement ? std::move(replacement) : ErrorReporter(showErrorBox);
    return previous;
}

void dispatch(const Handler& handler, QObject* sender)
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception& e) {
        reporter()(QString::fromUtf8(e.what()));
    } catch (...) {
        reporter()(QCoreApplication::translate("platform::dispatch", "Erreur inconnue"));
    }
}

}  // namespace platform
