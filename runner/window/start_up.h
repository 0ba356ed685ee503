// The Runner's start-up in numbered stages. An unexpected error in a stage
// (anything thrown) hides the splash, shows "Problem initialising VORTAN
// Runner - ..." with the error's description and the stage's number, and
// the program ends instead of going on half made.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace vortan::runner {

QString start_up_problem_text(const std::string& description, int stage);

// Runs `work` as stage `stage`; false when it failed (the box was shown).
bool run_start_up_stage(int stage, const std::function<void()>& work, QWidget* splash = nullptr);

}  // namespace vortan::runner
