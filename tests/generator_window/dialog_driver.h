// Driving the task editor's dialogs as an author does, beside the editors'
// common helpers: controls found by their accessible names (the one shown
// first), lines chosen with the keyboard, list lines and tabs clicked, and
// each modal dialog answered from inside its own loop when it opens.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor_dialog_helpers.h"

namespace vortan::test {

// The child of `root` of type W named `name` (its accessible name); a
// visible one first, as a screen reader finds it.
template <class W>
W* named_child(QWidget* root, const QString& name) {
    W* hidden = nullptr;
    for (W* widget : root->findChildren<W*>()) {
        if (widget->accessibleName() != name) continue;
        if (widget->isVisible()) return widget;
        if (!hidden) hidden = widget;
    }
    if (hidden) return hidden;
    ADD_FAILURE() << "no control named \"" << name.toStdString() << "\"";
    return nullptr;
}

// Runs `answer` on the modal dialog titled `title` as soon as it is the
// active one, from inside its loop. A dialog that `answer` leaves open is
// cancelled, so that a failing test never hangs.
inline void when_modal(const QString& title, std::function<void(QDialog*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, title, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->windowTitle() != title || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog \"" << title.toStdString() << "\" was left open";
            dialog->reject();
        }
    });
    timer->start();
}

// Chooses the line `text` of a drop-down with the arrow keys (each step a
// choice, as the author makes it).
inline void pick_line(QComboBox* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << "no line \"" << text.toStdString() << "\" in " << box->accessibleName().toStdString();
    box->setFocus();
    for (int guard = 0; box->currentIndex() != index && guard <= box->count(); ++guard)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(box->currentIndex(), index);
}

inline QStringList lines_of(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Clicks the line `text` of a list, as the mouse does.
inline void click_line(QListWidget* list, const QString& text) {
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no line \"" << text.toStdString() << "\"";
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

inline void double_click_line(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Shows the tab captioned `caption` by clicking it; returns its page.
inline QWidget* open_tab(QWidget* dialog, const QString& caption) {
    auto* tabs = dialog->findChild<QTabWidget*>();
    if (!tabs) {
        ADD_FAILURE() << "no tabs";
        return nullptr;
    }
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) != caption) continue;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        EXPECT_EQ(tabs->currentIndex(), i);
        return tabs->widget(i);
    }
    ADD_FAILURE() << "no tab " << caption.toStdString();
    return nullptr;
}

inline void press(QWidget* root, const QString& name) {
    auto* button = named_child<QAbstractButton>(root, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
    button->click();
}

}  // namespace vortan::test
