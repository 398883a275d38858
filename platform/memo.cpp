// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo.hpp"

namespace platform {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::NoFrame);
    // The note reads like printed text on the window's grey.
    QPalette grey = palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    setPalette(grey);
}

QStringList Memo::lines() const { return toPlainText().split(QLatin1Char('\n')); }

void Memo::setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

}  // namespace platform
