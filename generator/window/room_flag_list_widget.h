// A room-flag list box ("All rooms", "No rooms", for objects "On person",
// then the rooms) whose lines follow each other as the rules of
// RoomFlagList (generator/choice_lists.h) say, however a line was selected:
// mouse, keyboard or program.
#pragma once

#include <QListWidget>
#include <vector>

#include "generator/choice_lists.h"

namespace vortan::generator {

class RoomFlagListWidget : public QListWidget {
    Q_OBJECT
public:
    RoomFlagListWidget(const Adventure& adv, bool with_person, const QString& accessible_name,
                       QWidget* parent = nullptr);

    // The stored flags: per-room (entry k - 1 for room k) or, with "On
    // person", present_in (entry 0 the person, entry k room k).
    void set_flags(const std::vector<u8>& flags);
    std::vector<u8> flags() const;

private:
    std::vector<bool> selection() const;
    void apply(const std::vector<bool>& selection);
    void selection_changed();

    RoomFlagList rules_;
    std::vector<bool> last_;
    bool applying_ = false;
};

}  // namespace vortan::generator
