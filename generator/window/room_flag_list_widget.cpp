/*
 * Keeps a multi-selection list in line with RoomFlagList's rules. Each change is found by
 * comparing the selection with last_, handed to rules_.clicked, and the adjusted selection applied
 * back. applying_ mutes the selection signals that apply() itself fires.
 */
#include "generator/window/room_flag_list_widget.h"

namespace vortan::generator {

RoomFlagListWidget::RoomFlagListWidget(const Adventure& adv, bool with_person, const QString& accessible_name,
                                       QWidget* parent)
    : QListWidget(parent), rules_(adv, with_person) {
    setAccessibleName(accessible_name);
    setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::string& line : rules_.lines()) addItem(QString::fromStdString(line));
    last_ = selection();
    connect(this, &QListWidget::itemSelectionChanged, this, &RoomFlagListWidget::selection_changed);
}

std::vector<bool> RoomFlagListWidget::selection() const {
    std::vector<bool> lines(static_cast<size_t>(count()), false);
    for (int row = 0; row < count(); ++row) lines[static_cast<size_t>(row)] = item(row)->isSelected();
    return lines;
}

void RoomFlagListWidget::apply(const std::vector<bool>& lines) {
    applying_ = true;
    for (int row = 0; row < count() && static_cast<size_t>(row) < lines.size(); ++row)
        item(row)->setSelected(lines[static_cast<size_t>(row)]);
    applying_ = false;
    // last_ is re-read after applying, so the next change is compared with what the list really
    // shows.
    last_ = selection();
}

void RoomFlagListWidget::set_flags(const std::vector<u8>& flags) { apply(rules_.selection_from(flags)); }

std::vector<u8> RoomFlagListWidget::flags() const { return rules_.flags_from(selection()); }

void RoomFlagListWidget::selection_changed() {
    if (applying_) return;
    std::vector<bool> now = selection();
    // The line the author changed is the one that differs from before.
    for (size_t line = 0; line < now.size(); ++line) {
        // A line beyond last_ always counts as the changed one.
        if (line < last_.size() && now[line] == last_[line]) continue;
        rules_.clicked(now, static_cast<int>(line));
        break;
    }
    apply(now);
}

}  // namespace vortan::generator
