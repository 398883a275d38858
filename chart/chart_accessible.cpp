// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_accessible.hpp"

#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>

#include "accessibility/read_only_text.hpp"
#include "chart/chart.hpp"

namespace chart {

namespace {

// Where a screen reader hears the cursor's steps: the chart has two
// children, and each step is the focus passing to the other one, named with
// the step's words. Readers present a newly focused object whatever their
// version, where a new description or name of the focused object, or a
// value change on a chart, goes unspoken by some.
class SaidStep : public QAccessibleInterface {
public:
    SaidStep(Chart* chart, int index) : chart_(chart), index_(index) {}
    bool isValid() const override { return !chart_.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(chart_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && isCurrent())
            return chart_->accessibleSaying();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!chart_)
            return {};
        const QRect box = chart_->readoutBox();
        const QRect local = box.isEmpty() ? chart_->rect() : box;
        return QRect(chart_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Whitespace; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.focused = isCurrent() && chart_->hasFocus();
        state.invisible = !isCurrent();
        return state;
    }

private:
    bool isCurrent() const { return chart_ && chart_->isSaying() && chart_->saidStepIndex() == index_; }
    QPointer<Chart> chart_;
    int index_;
};

// A chart: its description tells the pattern; its value is where the
// keyboard cursor stands on the horizontal axis, within the view, and its
// value text and its (read-only) text are what the readout shows now.
// Increase and Decrease step the cursor one sample, as the arrow keys do.
class ChartAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText {
public:
    explicit ChartAccessible(Chart* chart) : QAccessibleWidget(chart, QAccessible::Chart)
    {
        for (int i = 0; i < 2; ++i) {
            steps_[i] = new SaidStep(chart, i);
            QAccessible::registerAccessibleInterface(steps_[i]);
        }
    }
    ~ChartAccessible() override
    {
        for (SaidStep* step : steps_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(step));
    }
    Chart* chart() const { return static_cast<Chart*>(widget()); }

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < 2 ? steps_[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < 2; ++i)
            if (child == steps_[i])
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (chart()->isSaying() && chart()->hasFocus())
            return steps_[chart()->saidStepIndex()];
        return QAccessibleWidget::focusChild();
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return chart()->readoutText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return chart()->cursorPosition(); }
    void setCurrentValue(const QVariant& value) override { chart()->moveCursorTo(value.toDouble()); }
    QVariant maximumValue() const override { return chart()->bottomRange().y(); }
    QVariant minimumValue() const override { return chart()->bottomRange().x(); }
    QVariant minimumStepSize() const override { return 0.0; }  // from sample to sample

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            chart()->stepCursor(1);
        else if (action == decreaseAction())
            chart()->stepCursor(-1);
        else
            QAccessibleWidget::doAction(action);
    }

    QString shownText() const override { return chart()->readoutText(); }
    using ReadOnlyText::text;

private:
    SaidStep* steps_[2];
};

QAccessibleInterface* describe(const QString& className, QObject* object)
{
    if (object && object->isWidgetType() && className == QLatin1String("chart::Chart"))
        return new ChartAccessible(static_cast<Chart*>(object));
    return nullptr;
}

}  // namespace

void installChartAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(describe);
        installed = true;
    }
}

}  // namespace chart
