// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace platform {

// A block of text the user can select and copy but not change.
class Memo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines WRITE setLines)
public:
    explicit Memo(QWidget* parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList& lines);
};

}  // namespace platform
