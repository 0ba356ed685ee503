// Small helpers that put the editors' choice lists into Qt controls.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>

#include "generator/choice_lists.h"

namespace vortan::generator {

inline QString qt_text(const std::string& text) { return QString::fromStdString(text); }

// The caption without its mnemonic "&": the accessible name of its control.
inline QString spoken(const QString& caption) {
    QString name = caption;
    return name.remove(QLatin1Char('&')).trimmed();
}

// A drop-down of `lines`, not editable, named `accessible_name`.
inline QComboBox* choice_box(const QString& accessible_name, const ChoiceLines& lines = {}) {
    auto* box = new QComboBox;
    box->setAccessibleName(accessible_name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    for (const std::string& line : lines) box->addItem(qt_text(line));
    return box;
}

// Refills a drop-down and chooses `chosen` (clamped to the list).
inline void refill(QComboBox* box, const ChoiceLines& lines, int chosen) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& line : lines) box->addItem(qt_text(line));
    if (box->count() > 0) box->setCurrentIndex(chosen >= 0 && chosen < box->count() ? chosen : 0);
}

// A caption for `buddy`, which takes the caption (without "&") as its
// accessible name unless it has one.
inline QLabel* caption_for(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    if (buddy->accessibleName().isEmpty()) buddy->setAccessibleName(spoken(caption));
    return label;
}

}  // namespace vortan::generator
