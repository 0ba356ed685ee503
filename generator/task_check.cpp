// Tasks that can never be completed, and restrictions that can never all
// pass. A task is completed only when a command matches one of its patterns
// in a room where it may be done: a command the player types (escaped, so
// that it never holds "<", ">" or "%", and with every leading "#" removed),
// or its own first command, run as if typed by an event, a walk or a death.
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <unordered_set>

#include "generator/adventure_check_parts.h"
#include "model/command_patterns.h"

namespace vortan::check {

namespace {

// What can match a pattern.
enum class PatternReach {
    kTyped,      // a command the player types
    kWorldOnly,  // it begins with "#": only its task's own first command, run by the world
    kNever,      // nothing: see the reason
};

struct PatternVerdict {
    PatternReach reach = PatternReach::kTyped;
    std::string reason;  // for kNever: what no command can hold
};

// The characters that typed text never holds, unless a synonym puts them
// into the command.
class PatternRules {
public:
    explicit PatternRules(const Adventure& adv) {
        for (const Variable& v : adv.variables)
            if (!v.name.empty()) variables_.insert(v.name);
        any_object_name_ = std::any_of(adv.objects.begin(), adv.objects.end(),
                                       [](const Object& o) { return !o.name.empty() || !o.alias.empty(); });
        any_character_name_ = std::any_of(adv.characters.begin(), adv.characters.end(),
                                          [](const Character& c) { return !c.name.empty(); });
        for (const TypedEscape& escape : kTypedEscapes) {
            const bool from_synonym = std::any_of(adv.synonyms.begin(), adv.synonyms.end(), [&](const Synonym& s) {
                return s.command.find(escape.character) != std::string::npos;
            });
            if (!from_synonym) never_typed_ += escape.character;
        }
    }

    // The pattern as the matcher fills it in, each reference that can be
    // filled replaced by a mark; nullopt with `unfilled` set when a
    // reference is left that nothing fills.
    std::optional<std::string> filled(std::string_view pattern, bool reverse, std::string& unfilled) const {
        std::string out(pattern);
        auto fill = [&](std::string_view reference, bool possible) {
            if (!possible) return;
            for (std::size_t at; (at = out.find(reference)) != std::string::npos;) out.replace(at, reference.size(), "\x01");
        };
        fill(kObjectReference, any_object_name_);
        fill(kCharacterReference, any_character_name_);
        if (!reverse) {
            fill(kNumberReference, true);
            fill(kNumberWordReference, true);
            // Variables, pair by pair as the matcher walks them.
            std::size_t open = out.find('%');
            while (open != std::string::npos) {
                const std::size_t close = out.find('%', open + 1);
                if (close == std::string::npos) break;
                const std::string name = out.substr(open + 1, close - open - 1);
                const bool variable = variables_.count(name) ||
                                      (name.starts_with(kVariableWordsPrefix) &&
                                       variables_.count(name.substr(kVariableWordsPrefix.size())));
                if (!variable) {
                    open = close;
                    continue;
                }
                out.replace(open, close - open + 1, "\x01");
                open = out.find('%', open + 1);
            }
        }
        const std::size_t left = out.find('%');
        if (left == std::string::npos) return out;
        const std::size_t close = out.find('%', left + 1);
        unfilled = close == std::string::npos ? "%" : out.substr(left, close - left + 1);
        return std::nullopt;
    }

    PatternVerdict verdict(const std::string& pattern, bool reverse) const {
        if (pattern == kAfterReplyPattern) return {};
        std::string unfilled;
        const std::optional<std::string> text = filled(pattern, reverse, unfilled);
        if (!text) {
            const bool lone = unfilled == "%";
            return {PatternReach::kNever,
                    lone ? "it holds a \"%\", which typed commands never do"
                         : quoted(unfilled) + " is not filled in from commands (only %object%, %character%" +
                               std::string(reverse ? "" : ", %number%, %t_number% and variables") + " are)"};
        }
        for (char ch : never_typed_)
            if (text->find(ch) != std::string::npos)
                return {PatternReach::kNever, std::string("it holds a \"") + ch + "\", which typed commands never do"};
        if (!text->empty() && text->front() == kWorldOnlyMark) return {PatternReach::kWorldOnly, {}};
        return {};
    }

private:
    std::unordered_set<std::string> variables_;
    bool any_object_name_ = false, any_character_name_ = false;
    std::string never_typed_;
};

// The tasks events, walks and deaths run (1-based numbers in the records).
std::vector<bool> tasks_run_by_world(const Adventure& adv) {
    std::vector<bool> run(adv.tasks.size(), false);
    auto mark = [&](int number) {
        if (number >= 1 && static_cast<size_t>(number) <= run.size()) run[static_cast<size_t>(number - 1)] = true;
    };
    for (const Event& e : adv.events)
        if (e.finish_task_undo == 0) mark(e.finish_task);
    for (const Character& c : adv.characters) {
        mark(c.kill_task);
        for (const Walk& w : c.walks) {
            mark(w.meet_player_task);
            mark(w.meet_object_task);
        }
    }
    return run;
}

bool available_somewhere(const Adventure& adv, const Task& task) {
    const size_t rooms = std::min(task.rooms.size(), adv.rooms.size());
    return std::any_of(task.rooms.begin(), task.rooms.begin() + static_cast<std::ptrdiff_t>(rooms),
                       [](u8 flag) { return flag != 0; });
}

std::string lower(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// Whether the task's first command, typed by the world, can match one of
// its patterns. A pattern with references is given the benefit of the doubt.
bool world_command_matches(const Task& task, const std::vector<PatternVerdict>& verdicts) {
    const std::string first = lower(task.commands[0]);
    if (first.empty()) return false;
    for (size_t j = 0; j < task.commands.size(); ++j) {
        const std::string& pattern = task.commands[j];
        if (pattern.empty() || pattern == kAfterReplyPattern) continue;
        if (verdicts[j].reach == PatternReach::kNever && pattern.find('%') != std::string::npos) continue;
        if (pattern.find('%') != std::string::npos) return true;
        if (star_pattern_matches(first, lower(pattern))) return true;
    }
    return false;
}

}  // namespace

void check_task_commands(Findings& findings, TaskFacts& facts) {
    const Adventure& adv = findings.adventure();
    const PatternRules rules(adv);
    facts.run_by_world = tasks_run_by_world(adv);
    facts.never_completed.assign(adv.tasks.size(), false);

    for (size_t t = 0; t < adv.tasks.size(); ++t) {
        const Task& task = adv.tasks[t];
        const int number = static_cast<int>(t) + 1;
        const bool by_world = facts.run_by_world[t];
        auto never = [&](std::string field, std::string message) {
            facts.never_completed[t] = true;
            findings.error(CheckedRecord::kTask, number, std::move(field), std::move(message));
        };

        std::vector<PatternVerdict> verdicts(task.commands.size());
        bool any_command = false, any_typed = false, all_world_only = true;
        for (size_t j = 0; j < task.commands.size(); ++j) {
            if (task.commands[j].empty()) continue;
            any_command = true;
            verdicts[j] = rules.verdict(task.commands[j], false);
            any_typed = any_typed || verdicts[j].reach == PatternReach::kTyped;
            all_world_only = all_world_only && verdicts[j].reach == PatternReach::kWorldOnly;
        }
        if (!any_command) {
            never("commands", "it has no command, so it can never be completed");
        } else if (!any_typed && !(by_world && world_command_matches(task, verdicts))) {
            if (by_world)
                never("commands", "events or characters run it by its first command, which matches none of its "
                                  "commands, and no command a player could type matches it either");
            else if (all_world_only)
                never("commands", "its commands all begin with \"#\", which the Runner removes from what the "
                                  "player types, and no event or character runs it");
            else
                for (size_t j = 0; j < task.commands.size(); ++j)
                    if (verdicts[j].reach == PatternReach::kNever) {
                        never("commands", "no command a player could type matches it: in " +
                                              quoted(task.commands[j]) + ", " + verdicts[j].reason);
                        break;
                    }
        } else if (!by_world) {
            // A task that can be completed may still have patterns that are dead.
            for (size_t j = 0; j < task.commands.size(); ++j)
                if (verdicts[j].reach == PatternReach::kNever)
                    findings.error(CheckedRecord::kTask, number, "command " + std::to_string(j + 1),
                                   quoted(task.commands[j]) + " can never match: " + verdicts[j].reason);
        }
        if (task.reversible) {
            for (size_t j = 0; j < task.reverse_commands.size(); ++j) {
                const std::string& pattern = task.reverse_commands[j];
                if (pattern.empty()) continue;
                const PatternVerdict verdict = rules.verdict(pattern, true);
                if (verdict.reach == PatternReach::kNever)
                    findings.error(CheckedRecord::kTask, number, "reverse command " + std::to_string(j + 1),
                                   quoted(pattern) + " can never match: " + verdict.reason);
            }
        }
        if (!adv.rooms.empty() && !available_somewhere(adv, task))
            never("rooms", "it may be done in no room, so it can never be completed");
    }
}

// ---- Restrictions ---------------------------------------------------------------

namespace {

// The values a number may take under restrictions of kind 4 with a fixed
// right-hand side: lo..hi without the values excluded by "not equal to".
struct Range {
    long long lo = LLONG_MIN, hi = LLONG_MAX;
    std::vector<long long> excluded;

    void apply(int relation, long long target) {
        switch (relation) {
        case 0: hi = std::min(hi, target - 1); break;
        case 1: hi = std::min(hi, target); break;
        case 2: lo = std::max(lo, target), hi = std::min(hi, target); break;
        case 3: lo = std::max(lo, target); break;
        case 4: lo = std::max(lo, target + 1); break;
        case 5: excluded.push_back(target); break;
        default: break;
        }
    }
    bool empty() const {
        if (lo > hi) return true;
        // An open end leaves endless values; the bounds are 32-bit numbers otherwise.
        if (lo == LLONG_MIN || hi == LLONG_MAX) return false;
        if (hi - lo >= static_cast<long long>(excluded.size())) return false;
        for (long long v = lo; v <= hi; ++v)
            if (std::find(excluded.begin(), excluded.end(), v) == excluded.end()) return false;
        return true;
    }
};

constexpr int kMustNotBe = 6;  // object location relations 6..11 negate 0..5

// The reason restriction `a` and restriction `b` of one task can never
// both pass, or empty. They are compared within one check of the task, when
// the referenced object, character and number are the same for both.
std::string contradiction(const Restriction& a, const Restriction& b) {
    if (a.kind != b.kind || a.subject != b.subject) return {};
    switch (a.kind) {
    case 0:
        // One object, not "ANY" or "NO object": the same relation both
        // must and must not hold, or two different rooms.
        if (a.subject < 2 || a.relation < 0 || b.relation < 0 || a.relation >= 2 * kMustNotBe ||
            b.relation >= 2 * kMustNotBe)
            return {};
        if (a.target == b.target && a.relation % kMustNotBe == b.relation % kMustNotBe &&
            (a.relation < kMustNotBe) != (b.relation < kMustNotBe))
            return "one requires what the other forbids";
        if (a.relation == 0 && b.relation == 0 && a.target != b.target)
            return "an object cannot be in two places at once";
        return {};
    case 1:
        return (a.relation == 0 && b.relation == 1) || (a.relation == 1 && b.relation == 0)
                   ? "an object cannot be both open and closed"
                   : std::string();
    case 2:
        return a.subject >= 1 && ((a.relation == 0 && b.relation == 1) || (a.relation == 1 && b.relation == 0))
                   ? "a task cannot be both completed and not completed"
                   : std::string();
    case 3:
        // The player stands, sits or lies on one thing at a time.
        if (a.subject == 0 && a.relation >= 4 && a.relation <= 6 && b.relation >= 4 && b.relation <= 6 &&
            (a.relation != b.relation || a.target != b.target))
            return "the player cannot be in two postures or on two things at once";
        return {};
    default: return {};
    }
}

// The reason restriction `r` of task `task_number` can never pass, or empty.
std::string never_passes(const Adventure& adv, const Restriction& r, int task_number, const TaskFacts& facts) {
    switch (r.kind) {
    case 0:
        if (r.subject == 1 && r.relation >= kMustNotBe && r.relation < 2 * kMustNotBe)
            return "\"ANY object\" with \"must NOT be\" always fails";
        return {};
    case 2:
        if (r.subject >= 1 && r.relation == 0) {
            if (r.subject == task_number) return "it requires the task itself to be completed already";
            if (facts.never(r.subject))
                return "it requires task " + std::to_string(r.subject) + ", which can never be completed";
        }
        return {};
    case 3:
        if (r.subject != 0) return {};
        if ((r.relation == 0 || r.relation == 1) && r.target == 0)
            return "it compares the player with the player, which always fails";
        // The player's gender is fixed, unless the player is asked at the start.
        if (r.relation == 7 && adv.player.gender <= 1 && r.target != adv.player.gender)
            return std::string("the player is always ") + (adv.player.gender == 0 ? "male" : "female");
        return {};
    default: return {};
    }
}

}  // namespace

void check_restrictions(Findings& findings, const TaskFacts& facts) {
    const Adventure& adv = findings.adventure();
    for (size_t t = 0; t < adv.tasks.size(); ++t) {
        const int number = static_cast<int>(t) + 1;
        if (facts.never(number)) continue;  // said already
        const auto& list = adv.tasks[t].restrictions;
        bool found = false;
        for (size_t i = 0; i < list.size() && !found; ++i) {
            const std::string reason = never_passes(adv, list[i], number, facts);
            if (reason.empty()) continue;
            findings.warning(CheckedRecord::kTask, number, "restriction " + std::to_string(i + 1),
                             "it can never pass (" + reason + "), so the task can never be completed");
            found = true;
        }
        for (size_t i = 0; i < list.size() && !found; ++i)
            for (size_t k = i + 1; k < list.size() && !found; ++k) {
                const std::string reason = contradiction(list[i], list[k]);
                if (reason.empty()) continue;
                findings.warning(CheckedRecord::kTask, number,
                                 "restrictions " + std::to_string(i + 1) + " and " + std::to_string(k + 1),
                                 "they can never both pass (" + reason + "), so the task can never be completed");
                found = true;
            }
        // Numbers: the referenced number (subject 0) or one variable, each
        // against fixed values.
        std::vector<std::pair<i32, Range>> ranges;
        for (const Restriction& r : list) {
            if (found || r.kind != 4 || r.relation < 0 || r.relation > 5) continue;
            auto at = std::find_if(ranges.begin(), ranges.end(), [&](const auto& p) { return p.first == r.subject; });
            if (at == ranges.end()) at = ranges.insert(ranges.end(), {r.subject, Range{}});
            at->second.apply(r.relation, r.target);
            if (!at->second.empty()) continue;
            const std::string what = r.subject == 0 ? std::string("the referenced number")
                                                    : "variable " + std::to_string(r.subject);
            findings.warning(CheckedRecord::kTask, number, "restrictions",
                             "no value of " + what + " passes all its restrictions, so the task can never be "
                                                     "completed");
            found = true;
        }
    }
}

}  // namespace vortan::check
