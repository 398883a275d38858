// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

#include "platform/canvas.hpp"
#include "platform/dispatch.hpp"

namespace platform {

// A picture that the program draws on. Its canvas appears on first use: a
// white bitmap of the control's size at that moment.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;

    Canvas& canvas();
    bool hasPicture() const { return canvas_ != nullptr; }

    Handler OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Canvas> canvas_;
    bool pressed_ = false;
};

}  // namespace platform
