// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/label.hpp"

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setIndent(0);
}

void Label::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    resize(sizeHint());
}

}  // namespace platform
