// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel_dock.hpp"

#include <QAbstractScrollArea>
#include <QGroupBox>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/form.hpp"
#include "ui/high_contrast.hpp"
#include "ui/presentation.hpp"

namespace {
// Between the window's frame and a panel's, and between two docked panels.
constexpr int kGap = 8;
}  // namespace

PanelDock::PanelDock(platform::Form& window, Presentation& presentation)
    : QObject(&window), window_(window), presentation_(presentation), windowAt_(window.pos())
{
    window.installEventFilter(this);
}

bool PanelDock::presenting() const { return presentation_.isOn(); }

PanelDock::Docked& PanelDock::known(QDialog& panel)
{
    for (Docked& d : panels_)
        if (d.panel == &panel)
            return d;
    panel.installEventFilter(this);
    Docked added;
    added.panel = &panel;
    panels_.push_back(added);
    return panels_.back();
}

QPoint PanelDock::besideWindow(const QRect& available, const QRect& window, const QSize& panel)
{
    const int right = available.right() - window.right() - kGap;
    const int left = window.left() - available.left() - kGap;
    int x;
    if (right >= panel.width())
        x = window.right() + 1 + kGap;
    else if (left >= panel.width())
        x = window.left() - kGap - panel.width();
    else
        x = right >= left ? available.right() + 1 - panel.width() : available.left();
    // Level with the window's top, the whole panel on the screen.
    const int y = std::clamp(window.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - panel.height()));
    return {
        std::clamp(x, available.left(), std::max(available.left(), available.right() + 1 - panel.width())),
        y};
}

void PanelDock::placeBeside(QDialog& panel) const
{
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    // The frame the window system puts round the panel, as round the
    // window, while it has none of its own yet.
    const QRect frame = window_.frameGeometry();
    const QMargins margins(window_.geometry().left() - frame.left(), window_.geometry().top() - frame.top(),
                           frame.right() - window_.geometry().right(),
                           frame.bottom() - window_.geometry().bottom());
    const QSize size = (panel.isVisible() ? panel.size() : panel.size().expandedTo(panel.sizeHint())) +
                       QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect available = screen->availableGeometry();
    QRect at(besideWindow(available, frame, size), size);
    // Below a panel already there, while the screen has room; else beside it.
    for (const Docked& other : panels_) {
        if (!other.panel || other.panel == &panel || !other.panel->isVisible())
            continue;
        const QRect taken = other.panel->frameGeometry();
        if (!at.intersects(taken))
            continue;
        if (taken.bottom() + kGap + at.height() <= available.bottom())
            at.moveTop(taken.bottom() + 1 + kGap);
        else
            at.moveLeft(std::min(taken.right() + 1 + kGap, available.right() + 1 - at.width()));
    }
    panel.move(at.topLeft());
}

void PanelDock::show(QDialog& panel)
{
    known(panel);
    const bool open = panel.isVisible();
    if (presenting()) {
        panel.show();
        restack();
        return;
    }
    if (!open)
        placeBeside(panel);
    panel.show();
}

// Before it is first docked: the panel's width as it stands.
static void noteLayoutWidth(int& width, const QDialog& panel)
{
    width = std::max(panel.width(), panel.sizeHint().width());
}

void PanelDock::dock(Docked& d, double factor, const QSize& room)
{
    QDialog& panel = *d.panel;
    if (!d.docked) {
        d.docked = true;
        d.fonts.clear();
        if (panel.testAttribute(Qt::WA_SetFont))
            d.fonts.push_back({&panel, panel.font()});
        for (QWidget* control : panel.findChildren<QWidget*>())
            if (control->testAttribute(Qt::WA_SetFont))
                d.fonts.push_back({control, control->font()});
        d.ownPalette = panel.testAttribute(Qt::WA_SetPalette);
        d.palette = panel.palette();
        d.minimum = panel.minimumSize();
        d.maximum = panel.maximumSize();
        // Where the column is shorter than the panel, its text areas (a
        // report, which scrolls) give way before rows of controls would be
        // squeezed until they no longer show their values.
        d.scrolled.clear();
        for (QAbstractScrollArea* area : panel.findChildren<QAbstractScrollArea*>()) {
            d.scrolled.push_back({area, area->minimumHeight()});
            area->setMinimumHeight(0);
        }
        for (QGroupBox* group : panel.findChildren<QGroupBox*>())
            d.scrolled.push_back({group, group->minimumHeight()});
    }
    // The presentation's scale: each font the layout set, drawn larger,
    // not blown up.
    for (const OwnFont& own : d.fonts) {
        if (!own.widget)
            continue;
        QFont larger = own.font;
        if (own.font.pixelSize() > 0)
            larger.setPixelSize(static_cast<int>(std::lround(own.font.pixelSize() * factor)));
        else
            larger.setPointSizeF(own.font.pointSizeF() * factor);
        own.widget->setFont(larger);
    }
    if (presentation_.inHighContrast())
        panel.setPalette(HighContrast::palette());
    else if (d.ownPalette)
        panel.setPalette(d.palette);
    else
        panel.setPalette(QPalette());
    // The column's width, and no taller than the room left in it: its
    // layout asked again at the larger text first.
    panel.setMinimumSize(0, 0);
    panel.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QLayout* layout : panel.findChildren<QLayout*>())
        layout->invalidate();
    if (panel.layout())
        panel.layout()->activate();
    // Rows of controls keep the height their larger text asks for, at the
    // column's width (a note in them wraps to it).
    const QMargins margins = panel.layout() ? panel.layout()->contentsMargins() : QMargins();
    const int inner = room.width() - margins.left() - margins.right();
    for (QGroupBox* group : panel.findChildren<QGroupBox*>())
        group->setMinimumHeight(std::max(group->sizeHint().height(),
                                         group->hasHeightForWidth() ? group->heightForWidth(inner) : 0));
    panel.setFixedWidth(room.width());
    panel.setFixedHeight(std::clamp(panel.sizeHint().height(), 1, std::max(1, room.height())));
}

void PanelDock::undock(Docked& d)
{
    if (!d.docked || !d.panel)
        return;
    QDialog& panel = *d.panel;
    d.docked = false;
    for (const OwnFont& own : d.fonts)
        if (own.widget)
            own.widget->setFont(own.font);
    if (d.ownPalette)
        panel.setPalette(d.palette);
    else
        panel.setPalette(QPalette());
    for (const OwnHeight& own : d.scrolled)
        if (own.widget)
            own.widget->setMinimumHeight(own.minimum);
    panel.setMinimumSize(d.minimum);
    panel.setMaximumSize(d.maximum);
    panel.adjustSize();
}

// The open panels one above the other in the presentation's column, from
// its top; the column is kept while one is open.
void PanelDock::restack()
{
    // As wide as the widest open panel asks for at the layout's scale.
    int wide = 0;
    for (Docked& d : panels_) {
        if (!d.panel || !d.panel->isVisible())
            continue;
        if (!d.docked)
            noteLayoutWidth(d.layoutWidth, *d.panel);
        wide = std::max(wide, d.layoutWidth + 2 * kGap);
    }
    presentation_.setSideRoom(wide);
    const QRect column = presentation_.sideColumn();
    if (column.isEmpty())
        return;
    const QRect inScreen(window_.mapToGlobal(column.topLeft()), column.size());
    const int inner = std::max(1, inScreen.width() - 2 * kGap);
    // The panels' text at the presentation's scale, or smaller where at
    // that scale they would not all stand one above the other.
    const auto stacked = [&](double scale) {
        int tall = kGap;
        for (Docked& d : panels_)
            if (d.panel && d.panel->isVisible()) {
                dock(d, scale, QSize(inner, QWIDGETSIZE_MAX));
                tall += d.panel->frameGeometry().height() + kGap;
            }
        return tall;
    };
    // What does not grow with the text (a slider's length, the report's
    // least size) is why a few tries may be needed.
    double scale = factor_;
    for (int tries = 0, tall = stacked(scale); tall > inScreen.height() && tries < 4; ++tries)
        tall = stacked(scale *= 0.97 * inScreen.height() / tall);
    int top = inScreen.top() + kGap;
    for (Docked& d : panels_) {
        if (!d.panel || !d.panel->isVisible())
            continue;
        dock(d, factor_, QSize(inner, inScreen.bottom() + 1 - kGap - top));
        d.panel->move(inScreen.left() + kGap, top);
        top += d.panel->frameGeometry().height() + kGap;
        d.panel->raise();
    }
}

void PanelDock::laidOut(double factor)
{
    factor_ = factor;
    if (presenting()) {
        restack();
        return;
    }
    for (Docked& d : panels_)
        undock(d);
    // Beside the window once the window system has put it back.
    QTimer::singleShot(0, this, [this] {
        for (const Docked& d : panels_)
            if (d.panel && d.panel->isVisible())
                placeBeside(*d.panel);
        windowAt_ = window_.pos();
    });
}

bool PanelDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Move) {
        const QPoint now = window_.pos();
        // Moved by its user: the panels beside it go along.
        if (!presenting() && !window_.isFullScreen())
            for (const Docked& d : panels_)
                if (d.panel && d.panel->isVisible())
                    d.panel->move(d.panel->pos() + (now - windowAt_));
        windowAt_ = now;
        return false;
    }
    // A panel closed while presenting gives its room back.
    if (event->type() == QEvent::Hide && presenting())
        for (const Docked& d : panels_)
            if (d.panel == watched)
                QTimer::singleShot(0, this, [this] { restack(); });
    return false;
}
