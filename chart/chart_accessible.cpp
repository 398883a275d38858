// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_accessible.hpp"

#include <QAccessibleWidget>
#include <QRect>

#include "chart/chart.hpp"

namespace chart {

namespace {

// A chart: its description tells the pattern; its value is where the
// keyboard cursor stands on the horizontal axis, within the view, and its
// value text and its (read-only) text are what the readout shows now.
class ChartAccessible : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit ChartAccessible(Chart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    Chart* chart() const { return static_cast<Chart*>(widget()); }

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

    // The readout's text, which nothing selects or edits.
    QString text(int startOffset, int endOffset) const override
    {
        return chart()->readoutText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(chart()->readoutText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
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
