// The check a screen reader's user would make of a window: every control
// that can take the keyboard focus has an accessible name (its own, or its
// caption's through a label's buddy), as Qt's accessibility reports it.
#pragma once

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace vortan::testing {

// How a control is told in a failure: its class, object name and ancestry.
inline QString describe_control(const QWidget* control) {
    QString text = QString::fromLatin1(control->metaObject()->className());
    if (!control->objectName().isEmpty()) text += QStringLiteral(" \"%1\"").arg(control->objectName());
    QStringList path;
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty()) path.prepend(up->objectName());
    if (!path.isEmpty()) text += QStringLiteral(" in ") + path.join(QLatin1Char('/'));
    return text;
}

// A tab strip is spoken as its tabs: it is named when they all are.
inline bool tabs_named(QTabBar* bar) {
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
    if (!strip || strip->childCount() == 0) return false;
    for (int i = 0; i < strip->childCount(); ++i) {
        QAccessibleInterface* tab = strip->child(i);
        if (tab && tab->role() == QAccessible::PageTab && tab->text(QAccessible::Name).trimmed().isEmpty())
            return false;
    }
    return true;
}

// The focusable controls of `window` (itself included; hidden ones too, as
// they may show later) that have no accessible name. Pop-ups of drop-downs
// are other windows, checked where they open.
inline QStringList unnamed_focusable_controls(QWidget* window) {
    QStringList unnamed;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        if (control->window() != window->window()) continue;
        if (control->focusPolicy() == Qt::NoFocus || control->isWindow()) continue;
        // A control whose focus goes to another (a tab widget's to its tab strip) is met as that one.
        if (control->focusProxy()) continue;
        // The editing line of a number box or a drop-down is spoken as the box.
        QWidget* holder = control->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(holder) || qobject_cast<QComboBox*>(holder)) continue;
        if (auto* bar = qobject_cast<QTabBar*>(control); bar && tabs_named(bar)) continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        if (!spoken || spoken->text(QAccessible::Name).trimmed().isEmpty()) unnamed << describe_control(control);
    }
    return unnamed;
}

}  // namespace vortan::testing
