// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

namespace platform {

// Where the keys go, in every window of the program: a ring just outside
// the focused control, at least two pixels wide, in the palette's
// highlight made dark enough (or light enough) to stand out from the
// background around the control by kContrast to 1. Outside, it hides
// nothing of the control: the logo and the small "?" button keep every
// pixel. It shows whenever a control has the keys, from start-up on, not
// only once Tab has been pressed. Qt's own QFocusFrame follows the
// control as it moves; a style over the application's own gives the
// ring its width, shape and colour and leaves everything else as it was.
class FocusFrame : public QObject {
    Q_OBJECT
public:
    FocusFrame();
    ~FocusFrame() override;

    // Seven to one: the ring stands out by three to one even from the
    // mid-grey outline of a neighbouring button.
    static constexpr double kContrast = 7;
    // The ring's width at the least, in layout pixels.
    static constexpr int kMinimumWidth = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);

    // Destroyed with the window it was last in; made again when needed.
    QPointer<QFocusFrame> frame_;
    // The control the ring is around, watched for a change of its style.
    QPointer<QWidget> followed_;
};

}  // namespace platform
