// Finding and working the controls of the editor dialogs by their
// accessible names, as a screen reader or an author would.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace vortan::test {

// The one control of type T named `name` inside `root`.
template <class T>
T* control(QWidget* root, const QString& name) {
    T* found = nullptr;
    int matches = 0;
    for (T* w : root->findChildren<T*>()) {
        if (w->accessibleName() != name) continue;
        found = w;
        ++matches;
    }
    if (matches != 1) ADD_FAILURE() << matches << " controls named \"" << name.toStdString() << "\"";
    return found;
}

inline QStringList lines_of(QComboBox* box) {
    QStringList lines;
    for (int i = 0; i < box->count(); ++i) lines << box->itemText(i);
    return lines;
}

// Chooses the line `line` of a drop-down, as a click on it would.
inline void choose(QWidget* root, const QString& name, const QString& line) {
    QComboBox* box = control<QComboBox>(root, name);
    ASSERT_NE(box, nullptr);
    const int index = box->findText(line);
    ASSERT_GE(index, 0) << "no line \"" << line.toStdString() << "\" in " << name.toStdString();
    box->setCurrentIndex(index);
}

// Types `text` into a text box, key by key.
inline void type(QWidget* root, const QString& name, const QString& text) {
    QWidget* box = nullptr;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->accessibleName() == name && (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))) box = w;
    ASSERT_NE(box, nullptr) << "no text box " << name.toStdString();
    box->setFocus();
    QTest::keyClicks(box, text);
}

inline void tick(QWidget* root, const QString& name, bool on = true) {
    QAbstractButton* box = control<QAbstractButton>(root, name);
    ASSERT_NE(box, nullptr);
    if (box->isChecked() != on) box->click();
}

inline QTabWidget* tabs_of(QWidget* dialog) { return dialog->findChild<QTabWidget*>(); }

}  // namespace vortan::test
