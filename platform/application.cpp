// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.hpp"

#include "platform/accessibility.hpp"

namespace platform {

Application::Application(int& argc, char** argv) : app_(argc, argv)
{
    platformGuard_.release();
    instance_ = this;
    foreignDestruction_ = std::make_unique<ForeignDestructionWatch>([this] { return mainForm_; });
    // A window title is the window's own; no application name appended.
    QGuiApplication::setApplicationDisplayName(QString());
}

void Application::setIdentity(const QString& version, const QString& desktopId)
{
    QCoreApplication::setApplicationVersion(version);
    QGuiApplication::setDesktopFileName(desktopId);
}

Application::~Application()
{
    while (!forms_.empty()) {
        forms_.back().forget();
        forms_.pop_back();
    }
    mainForm_ = nullptr;
    instance_ = nullptr;
}

void Application::initialize()
{
    installAccessibility();
    if (!focusFrame_)
        focusFrame_ = std::make_unique<FocusFrame>();
    if (!enterPressesButtons_)
        enterPressesButtons_ = std::make_unique<EnterPressesButtons>();
}

void Application::setTitle(const QString& title) { QCoreApplication::setApplicationName(title); }

void Application::adopt(QWidget* form, std::function<void()> forget)
{
    forms_.push_back({std::unique_ptr<QWidget>(form), std::move(forget)});
    const bool isMain = mainForm_ == nullptr;
    if (isMain)
        mainForm_ = form;
    // Closing the main window ends the program; closing another only hides it.
    form->setAttribute(Qt::WA_QuitOnClose, isMain);
}

int Application::run()
{
    if (!mainForm_)
        return 0;
    mainForm_->show();
    return QApplication::exec();
}

}  // namespace platform
