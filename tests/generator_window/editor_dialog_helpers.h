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
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "generator_window_fixture.h"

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

// Replaces the whole text of a one-line box by `text`, typed key by key
// (the number boxes keep their number at every key).
inline void retype(QWidget* root, const QString& name, const QString& text) {
    QLineEdit* box = control<QLineEdit>(root, name);
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Clicks the push button captioned `caption` in `dialog` (not in a dialog
// it opened); mnemonic marks do not count.
inline void press(QWidget* dialog, QString caption) {
    caption.remove(QLatin1Char('&'));
    QPushButton* button = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == caption && b->window() == dialog) button = b;
    ASSERT_NE(button, nullptr) << "no button " << caption.toStdString();
    button->click();
}

// Opens a modal dialog through `open` and lets `work` answer it from inside
// its loop; `work` must close it. Dialogs opened from inside `work` are
// answered the same way. Returns the dialog's caption.
inline QString run_modal(const std::function<void()>& open, const std::function<void(QDialog*)>& work) {
    QString caption;
    bool opened = false;
    when_dialog_opens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        opened = true;
        if (!dialog) {
            ADD_FAILURE() << "not a dialog";
            return;
        }
        caption = dialog->windowTitle();
        work(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog " << caption.toStdString() << " was left open";
            dialog->reject();
        }
    });
    open();
    EXPECT_TRUE(opened) << "no dialog opened";
    return caption;
}

}  // namespace vortan::test
