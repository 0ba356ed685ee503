// The families of checks behind check_adventure (generator/adventure_check.h)
// and what they share: the list the findings go to, and what the task check
// learns about which tasks can ever be completed, which the others build on.
#pragma once

#include <string>
#include <vector>

#include "generator/adventure_check.h"

namespace vortan::check {

// Where the findings go. Records are named by their number from 1 (rooms,
// and every other table too); the record's name is looked up only when a
// finding is made.
class Findings {
public:
    explicit Findings(const Adventure& adv) : adv_(adv) {}

    void error(CheckedRecord record, int number, std::string field, std::string message) {
        add(Severity::kError, record, number, std::move(field), std::move(message));
    }
    void warning(CheckedRecord record, int number, std::string field, std::string message) {
        add(Severity::kWarning, record, number, std::move(field), std::move(message));
    }
    void add(Severity severity, CheckedRecord record, int number, std::string field, std::string message);
    // A finding whose record name is already known.
    void add(Finding finding) { list_.push_back(std::move(finding)); }

    const Adventure& adventure() const { return adv_; }
    std::vector<Finding> take() { return std::move(list_); }

private:
    const Adventure& adv_;
    std::vector<Finding> list_;
};

// What the task check finds out about every task (index = task number − 1).
struct TaskFacts {
    // The task can never be completed: it has no command, none of its
    // commands can be typed or run, or it may be done in no room.
    std::vector<bool> never_completed;
    // Events, walks or deaths run the task as if its first command were typed.
    std::vector<bool> run_by_world;

    bool never(int task_number) const {
        return task_number >= 1 && static_cast<size_t>(task_number) <= never_completed.size() &&
               never_completed[static_cast<size_t>(task_number - 1)];
    }
};

// Markup and references in every text the Runner shows.
void check_shown_texts(Findings& findings);

// Task commands and rooms; fills `facts`. Runs before the checks below.
void check_task_commands(Findings& findings, TaskFacts& facts);
// Restrictions that can never all pass.
void check_restrictions(Findings& findings, const TaskFacts& facts);

// Rooms no one reaches, objects no one sees, events that never start,
// moves to empty room groups.
void check_world(Findings& findings, const TaskFacts& facts);

// Winning, the maximum score, variables of one name.
void check_game(Findings& findings, const TaskFacts& facts);

// "North exit" ... "NorthWest exit".
std::string exit_field(int direction);

// The text between quotes in a message, cut to a readable length.
std::string quoted(std::string_view text, std::size_t limit = 40);

}  // namespace vortan::check
