// Drives the Generator's real dialogs as an author does, with key presses
// and clicks on the controls found by their accessible names (control() of
// editor_dialog_helpers.h): types into boxes, ticks boxes, chooses lines and
// presses buttons, opens menus, toolbar buttons and tabs, and answers a
// modal dialog from inside its loop once it is the one on top.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "editor_dialog_helpers.h"

namespace vortan::test {

// Replaces the box's text by typing: select all, then the keys.
inline void type_into(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
}

// Types into a text box; "\n" is typed as Return.
inline void type_into(QPlainTextEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

// Ticks or clears a check box (or picks an option button) with the space bar.
inline void set_ticked(QAbstractButton* box, bool ticked) {
    ASSERT_NE(box, nullptr);
    if (box->isChecked() == ticked) return;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->isChecked(), ticked) << box->text().toStdString();
}

// Chooses the line of a drop-down with the arrow keys.
inline void choose(QComboBox* list, const QString& line) {
    ASSERT_NE(list, nullptr);
    const int target = list->findText(line);
    ASSERT_GE(target, 0) << "no line \"" << line.toStdString() << "\"";
    list->setFocus();
    while (list->currentIndex() > target) QTest::keyClick(list, Qt::Key_Up);
    while (list->currentIndex() < target) QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), line);
}

inline void press(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString() << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks line `row` of a list (with Ctrl for lists that keep several lines).
inline void click_line(QListWidget* list, int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(list->item(row)).center());
}

// Clicks the line that reads `text`.
inline void click_line(QListWidget* list, const QString& text) {
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no line \"" << text.toStdString() << "\"";
    click_line(list, list->row(found.front()));
}

inline void double_click_line(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

inline QStringList lines_of(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; list && i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

inline QWidget* page(QTabWidget* tabs, const QString& caption) {
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) return tabs->widget(i);
    ADD_FAILURE() << "no tab " << caption.toStdString();
    return nullptr;
}

// Chooses "menu" → "item" of a main window with clicks on its menu bar and
// on the menu that opens.
inline void click_menu(QMainWindow* window, const QString& menu, const QString& item) {
    QMenuBar* bar = window->menuBar();
    QAction* title = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == menu) title = a;
    ASSERT_TRUE(title && title->menu()) << "no menu " << menu.toStdString();
    QMenu* popup = title->menu();
    QAction* entry = nullptr;
    for (QAction* a : popup->actions())
        if (a->text() == item) entry = a;
    ASSERT_NE(entry, nullptr) << "no item " << item.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << menu.toStdString() << " did not open";
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(entry).center());
}

// Clicks the main window's toolbar button `caption`.
inline void click_tool(QMainWindow* window, const QString& caption) {
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (a->text() == caption) {
                QWidget* button = bar->widgetForAction(a);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    ADD_FAILURE() << "no toolbar button " << caption.toStdString();
}

// Shows the tab `caption` with a click on the tab strip.
inline void click_tab(QTabWidget* tabs, const QString& caption) {
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(i).center());
            EXPECT_EQ(tabs->currentIndex(), i) << caption.toStdString();
            return;
        }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// Shows the tab `caption` of the dialog's tabs with a click; returns its page.
inline QWidget* open_tab(QWidget* dialog, const QString& caption) {
    auto* tabs = dialog ? dialog->findChild<QTabWidget*>() : nullptr;
    click_tab(tabs, caption);
    return page(tabs, caption);
}

// Runs `answer` inside the loop of the next modal dialog captioned `caption`
// once it is on top. A dialog that `answer` leaves open is cancelled (and
// the test fails) so that no test can hang on it.
inline void answer_dialog(const QString& caption, std::function<void(QDialog*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto done = std::make_shared<bool>(false);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, caption, answer, done, clock] {
        if (*done) return;
        if (clock->elapsed() > 20000) {  // it never opened: the test that wanted it fails on its own
            timer->stop();
            timer->deleteLater();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->windowTitle() != caption) return;
        *done = true;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog \"" << caption.toStdString() << "\" was left open";
            dialog->reject();
        }
    });
    timer->start();
}

}  // namespace vortan::test
