// The check as a whole: references to records that do not exist, the
// families of checks in generator/adventure_check_parts.h, and the findings
// put in record order.
#include "generator/adventure_check.h"

#include <algorithm>
#include <unordered_map>

#include "generator/adventure_check_parts.h"
#include "generator/editing.h"
#include "model/reference_check.h"

namespace vortan {

namespace check {

namespace {

// Objects, tasks, events and characters look up number - 1, while rooms pass the number unchanged.
// A variable number outside 1 to size, and the adventure and player records, give an empty name,
// which describe_record leaves out.
std::string record_name(const Adventure& adv, CheckedRecord record, int number) {
    switch (record) {
    case CheckedRecord::kRoom: return list_line(adv, RecordKind::kRoom, number);
    case CheckedRecord::kObject: return list_line(adv, RecordKind::kObject, number - 1);
    case CheckedRecord::kTask: return list_line(adv, RecordKind::kTask, number - 1);
    case CheckedRecord::kEvent: return list_line(adv, RecordKind::kEvent, number - 1);
    case CheckedRecord::kCharacter: return list_line(adv, RecordKind::kCharacter, number - 1);
    case CheckedRecord::kVariable:
        return number >= 1 && static_cast<size_t>(number) <= adv.variables.size()
                   ? adv.variables[static_cast<size_t>(number - 1)].name
                   : std::string();
    case CheckedRecord::kAdventure:
    case CheckedRecord::kPlayer: break;
    }
    return {};
}

// One-to-one between the two enums; any value outside them maps to the adventure.
CheckedRecord checked_record(ReferringRecord record) {
    switch (record) {
    case ReferringRecord::kAdventure: return CheckedRecord::kAdventure;
    case ReferringRecord::kPlayer: return CheckedRecord::kPlayer;
    case ReferringRecord::kRoom: return CheckedRecord::kRoom;
    case ReferringRecord::kObject: return CheckedRecord::kObject;
    case ReferringRecord::kTask: return CheckedRecord::kTask;
    case ReferringRecord::kEvent: return CheckedRecord::kEvent;
    case ReferringRecord::kCharacter: return CheckedRecord::kCharacter;
    }
    return CheckedRecord::kAdventure;
}

// The same references the repair of broken files clears.
void check_dangling_references(Findings& findings) {
    // Each dangling reference becomes an error that keeps the reference's own record number, name
    // and field, rather than a name looked up by record_name.
    for (const DanglingReference& ref : find_dangling_references(findings.adventure())) {
        Finding finding;
        finding.severity = Severity::kError;
        finding.record = checked_record(ref.record);
        finding.number = ref.number;
        finding.name = ref.name;
        finding.field = ref.field;
        finding.message = std::to_string(ref.value) + " names no " + ref.names +
                          ", so the Runner refuses to load the adventure";
        findings.add(std::move(finding));
    }
}

}  // namespace

// The record's name is looked up once, when the finding is added.
void Findings::add(Severity severity, CheckedRecord record, int number, std::string field, std::string message) {
    list_.push_back(Finding{severity, record, number, record_name(adv_, record, number), std::move(field),
                            std::move(message)});
}

std::string exit_field(int direction) { return direction_caption(direction) + " exit"; }

// Text of at most `limit` bytes is quoted whole; longer text is cut to at most `limit` bytes and
// gets "...". For example, with limit 2, "héllo" gives "h..." because byte 2 is the second byte of
// é.
std::string quoted(std::string_view text, std::size_t limit) {
    std::string out = "\"";
    if (text.size() <= limit) {
        out += text;
    } else {
        // Cut at a character boundary: UTF-8 continuation bytes are 10xxxxxx.
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        out += text.substr(0, cut);
        out += "...";
    }
    return out + "\"";
}

void check_game(Findings& findings, const TaskFacts& facts) {
    const Adventure& adv = findings.adventure();

    // Winning: only an end-game action "Wins the game" wins; events win
    // only through the tasks they run.
    int winning = 0, winnable = 0;
    // Counts the tasks that contain an end-game action with subject 0, "Wins the game". Each one
    // is also winnable unless facts.never rules out its 1-based task number.
    for (size_t t = 0; t < adv.tasks.size(); ++t) {
        const auto& actions = adv.tasks[t].actions;
        if (std::none_of(actions.begin(), actions.end(),
                         [](const Action& a) { return a.kind == 5 && a.subject == 0; }))
            continue;
        ++winning;
        if (!facts.never(static_cast<int>(t) + 1)) ++winnable;
    }
    // Two distinct warnings: no winning task at all, or winning tasks that all can never be
    // completed.
    if (winning == 0)
        findings.warning(CheckedRecord::kAdventure, 0, checked_field::kWinning,
                         "no task or event can ever end the game with a win");
    else if (winnable == 0)
        findings.warning(CheckedRecord::kAdventure, 0, checked_field::kWinning,
                         "every task that wins the game can never be completed, so no game can be won");

    const i32 scorable = automatic_max_score(adv);
    if (adv.max_score != scorable)
        findings.warning(CheckedRecord::kAdventure, 0, checked_field::kMaxScore,
                         "the maximum score is " + std::to_string(adv.max_score) +
                             ", but the tasks' change-score actions give " + std::to_string(scorable) + " in all");

    // Texts and commands always find the first variable of a name.
    std::unordered_map<std::string_view, int> first_of_name;
    // Empty names are skipped. For example, if variables 2 and 5 are both "gold", variable 5 is
    // warned that variable 2 is the one used. The string_view keys point into adv.variables, which
    // does not change during the loop.
    for (size_t v = 0; v < adv.variables.size(); ++v) {
        const std::string& name = adv.variables[v].name;
        if (name.empty()) continue;
        const auto [at, added] = first_of_name.emplace(name, static_cast<int>(v) + 1);
        if (!added)
            findings.warning(CheckedRecord::kVariable, static_cast<int>(v) + 1, "",
                             "variable " + std::to_string(at->second) +
                                 " has the same name, and texts and commands always use that one");
    }
}

}  // namespace check

// Any severity other than error is written as "warning".
const char* severity_word(Severity severity) { return severity == Severity::kError ? "error" : "warning"; }

const char* checked_record_word(CheckedRecord record) {
    switch (record) {
    case CheckedRecord::kAdventure: return "adventure";
    case CheckedRecord::kPlayer: return "player";
    case CheckedRecord::kRoom: return "room";
    case CheckedRecord::kObject: return "object";
    case CheckedRecord::kTask: return "task";
    case CheckedRecord::kEvent: return "event";
    case CheckedRecord::kCharacter: return "character";
    case CheckedRecord::kVariable: return "variable";
    }
    return "";
}

// A zero number and an empty name are left out, so an adventure-level finding reads just
// "adventure".
std::string describe_record(const Finding& finding) {
    std::string line = checked_record_word(finding.record);
    if (finding.number > 0) line += " " + std::to_string(finding.number);
    if (!finding.name.empty()) line += " \"" + finding.name + "\"";
    return line;
}

// For example: "warning: adventure (field): message", with the parentheses only when a field is
// set.
std::string describe(const Finding& finding) {
    std::string line = std::string(severity_word(finding.severity)) + ": " + describe_record(finding);
    if (!finding.field.empty()) line += " (" + finding.field + ")";
    return line + ": " + finding.message;
}

// One TaskFacts is passed through the checks from check_task_commands on, and check_game, which
// reads facts.never, runs last.
std::vector<Finding> check_adventure(const Adventure& adv) {
    check::Findings findings(adv);
    check::TaskFacts facts;
    check::check_dangling_references(findings);
    check::check_shown_texts(findings);
    check::check_task_commands(findings, facts);
    check::check_restrictions(findings, facts);
    check::check_world(findings, facts);
    check::check_game(findings, facts);

    std::vector<Finding> list = findings.take();
    // Record order follows the CheckedRecord enum, then the number. The sort is stable, so
    // findings for the same record keep the order in which the checks added them.
    std::stable_sort(list.begin(), list.end(), [](const Finding& a, const Finding& b) {
        if (a.record != b.record) return a.record < b.record;
        return a.number < b.number;
    });
    return list;
}

bool has_errors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::kError; });
}

}  // namespace vortan
