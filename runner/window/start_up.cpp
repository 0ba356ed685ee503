/*
 * Runs one numbered start-up stage. When its work throws anything, it hides the splash, shows a
 * critical box with the error's description and the stage's number, and returns false so the
 * caller can stop.
 */
#include "runner/window/start_up.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace vortan::runner {

QString start_up_problem_text(const std::string& description, int stage) {
    return QStringLiteral("Problem initialising VORTAN Runner - Make sure you have installed all the necessary "
                          "drivers.\nSpecific error - [%1, %2]")
        .arg(QString::fromLocal8Bit(description.c_str()))
        .arg(stage);
}

bool run_start_up_stage(int stage, const std::function<void()>& work, QWidget* splash) {
    std::string description;
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        description = error.what();
    } catch (...) {
        description = "unknown error";
    }
    if (splash) splash->hide();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("VORTAN Runner"), start_up_problem_text(description, stage),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("start_up_problem"));
    // In plain text, a description holding angle brackets or ampersands is shown as written and
    // not read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

}  // namespace vortan::runner
