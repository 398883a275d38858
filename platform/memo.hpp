// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace platform {

// A block of text the user can select and copy but not change.
class Memo : public QPlainTextEdit {
    Q_OBJECT
    // The text is one unit (translated whole); its lines are read here.
public:
    explicit Memo(QWidget* parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList& lines);
};

}  // namespace platform
