// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

#include "platform/canvas.hpp"
#include "platform/dispatch.hpp"

namespace platform {

// A picture that the program draws on. Its canvas appears on first use: a
// white bitmap of the control's size at that moment, which keeps that size
// and fills the control, pixel by pixel, at whatever size it is later.
class Image : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool link READ isLink WRITE setLink)
public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;

    Canvas& canvas();
    bool hasPicture() const { return canvas_ != nullptr; }

    // A picture that opens something, like the logo: a link that the
    // keyboard reaches (Tab), and Enter or Space activates as a click does;
    // the focus frame (focus_frame.hpp) shows when it has the keys.
    bool isLink() const { return link_; }
    void setLink(bool link);
    // What a click does: emits clicked().
    void activate();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Canvas> canvas_;
    bool pressed_ = false;
    bool link_ = false;
};

}  // namespace platform
