#include "runner/turn/task_matching.h"

#include <algorithm>
#include <string>

#include "runner/state/engine_state.h"
#include "runner/turn/restrictions.h"
#include "runner/text/sentences.h"
#include "runner/turn/actions.h"
#include "runner/text/words.h"

namespace vortan::runner {

namespace {

// Every command is matched against every pattern of every task, so the
// patterns that need filling in are filled into one reused buffer and the
// others are compared where they stand.
std::string& fill_buffer() {
    static thread_local std::string buffer;
    return buffer;
}

// The objects and characters a command names do not change while its patterns
// are matched, so each search is made once per match and remembered here.
struct NamedSearch {
    bool done = false;
    const std::string* word = nullptr;  // the first name found, which goes into the pattern
    int referenced = -1;                // the last one found
};
struct MatchCache {
    NamedSearch object, reverse_object, character;
};

void replace_reference(std::string& pattern, std::string_view reference, const std::string& by) {
    replace_all(pattern, reference, by);
}

const Variable* find_variable(const Adventure& adv, std::string_view name) {
    for (const Variable& v : adv.variables)
        if (v.name == name) return &v;
    return nullptr;
}

// "%name%" becomes the variable's value, "%t_name%" its value in words. The
// pattern's own references are looked up, so that a pattern costs nothing
// for each variable of the adventure.
void fill_variables(const Adventure& adv, std::string& pattern) {
    size_t open = pattern.find('%');
    while (open != std::string::npos) {
        const size_t close = pattern.find('%', open + 1);
        if (close == std::string::npos) return;
        const std::string_view name(pattern.data() + open + 1, close - open - 1);
        const Variable* v = find_variable(adv, name);
        std::string value;
        if (v) {
            value = std::to_string(v->value);
        } else if (starts_with(name, kVariableWordsPrefix) &&
                   (v = find_variable(adv, name.substr(kVariableWordsPrefix.size()))) != nullptr) {
            value = number_in_words(v->value);
        } else {
            open = close;  // not a variable: the closing mark may open the next reference
            continue;
        }
        pattern.replace(open, close - open + 1, value);
        open = pattern.find('%', open + value.size());
    }
}

// Finds the seen objects named in `words`: each becomes the referenced object
// (so the last one named stays referenced); the first name is returned.
const std::string* name_objects(EngineState& engine, std::string_view words, bool& any) {
    const std::string* first = nullptr;
    const auto& objects = engine.adv.objects;
    for (size_t ob = 0; ob < objects.size(); ++ob) {
        if (!objects[ob].seen || !contains_word(objects[ob].name, words)) continue;
        engine.turn.referenced_object = static_cast<int>(ob);
        any = true;
        if (!first) first = &objects[ob].name;
    }
    for (size_t ob = 0; ob < objects.size(); ++ob) {
        const std::string& alias = objects[ob].alias;
        if (!objects[ob].seen || alias.empty() || !contains_word(alias, words)) continue;
        engine.turn.referenced_object = static_cast<int>(ob);
        any = true;
        if (!first) first = &alias;
    }
    return first;
}

void fill_characters(EngineState& engine, std::string& pattern, std::string_view text, NamedSearch& search) {
    if (!search.done) {
        search.done = true;
        const auto& characters = engine.adv.characters;
        for (size_t ch = 0; ch < characters.size(); ++ch) {
            if (characters[ch].name.empty() || !contains_word(characters[ch].name, text)) continue;
            search.referenced = static_cast<int>(ch);
            if (!search.word) search.word = &characters[ch].name;
        }
    }
    if (!search.word) return;
    engine.turn.referenced_character = search.referenced;
    replace_reference(pattern, kCharacterReference, *search.word);
}

// The pattern with its references filled in from the command.
const std::string& fill_pattern(EngineState& engine, const std::string& stored, const std::string& text,
                                MatchCache& cache) {
    std::string& pattern = fill_buffer();
    pattern.assign(stored);
    if (pattern.find(kObjectReference) != std::string::npos) {
        NamedSearch& search = cache.object;
        if (!search.done) {
            search.done = true;
            const int before = engine.turn.referenced_object;
            bool any = false;
            search.word = name_objects(engine, engine.turn.command_after_synonyms, any);
            if (!any) search.word = name_objects(engine, text, any);
            search.referenced = any ? engine.turn.referenced_object : -1;
            engine.turn.referenced_object = before;
        }
        if (search.referenced >= 0) engine.turn.referenced_object = search.referenced;
        if (search.word) replace_reference(pattern, kObjectReference, *search.word);
    }
    if (pattern.find(kCharacterReference) != std::string::npos) fill_characters(engine, pattern, text, cache.character);
    if (pattern.find(kNumberReference) != std::string::npos &&
        number_in_text(text, engine.turn.referenced_number))
        replace_reference(pattern, kNumberReference, std::to_string(engine.turn.referenced_number));
    if (pattern.find(kNumberWordReference) != std::string::npos &&
        number_word_in_text(text, engine.turn.referenced_number))
        replace_reference(pattern, kNumberWordReference, number_in_words(engine.turn.referenced_number));
    fill_variables(engine.adv, pattern);
    return pattern;
}

// Typed text never holds "%" (it is escaped), so a pattern with a reference
// left unfilled matches nothing.
bool unfilled(const std::string& pattern) { return pattern.find('%') != std::string::npos; }

// A reverse pattern's object and character references. The object's own word
// (its name or alias as typed) goes into the pattern, so that "close box"
// reverses "open box".
const std::string& fill_reverse_pattern(EngineState& engine, const std::string& stored, const std::string& text,
                                        MatchCache& cache) {
    std::string& pattern = fill_buffer();
    pattern.assign(stored);
    if (pattern.find(kObjectReference) != std::string::npos) {
        NamedSearch& search = cache.reverse_object;
        if (!search.done) {
            search.done = true;
            const auto& objects = engine.adv.objects;
            for (size_t ob = 0; ob < objects.size(); ++ob) {
                const Object& o = objects[ob];
                if (!o.seen) continue;
                const std::string* named = contains_word(o.name, text) ? &o.name
                                           : (!o.alias.empty() && contains_word(o.alias, text)) ? &o.alias : nullptr;
                if (!named) continue;
                search.referenced = static_cast<int>(ob);
                if (!search.word) search.word = named;
            }
        }
        if (search.referenced >= 0) engine.turn.referenced_object = search.referenced;
        if (search.word) replace_reference(pattern, kObjectReference, *search.word);
    }
    if (pattern.find(kCharacterReference) != std::string::npos) fill_characters(engine, pattern, text, cache.character);
    return pattern;
}

bool pattern_matches(EngineState& engine, const std::string& stored, const std::string& text, bool reverse,
                     MatchCache& cache) {
    // The fixed start stays in the filled pattern and must begin the command,
    // so most patterns are ruled out here, before anything is filled in.
    if (!begins_command(text, fixed_start(stored), star_may_be_empty_at_end(stored))) return false;
    const std::string& pattern = stored.find('%') == std::string::npos ? stored
                                 : reverse ? fill_reverse_pattern(engine, stored, text, cache)
                                           : fill_pattern(engine, stored, text, cache);
    if (&pattern != &stored && unfilled(pattern)) return false;
    if (pattern.find('*') != std::string::npos) return star_pattern_matches(text, pattern);
    return equals_ignoring_case(pattern, text);
}

bool available_here(const Adventure& adv, const Task& task) {
    const int room = adv.player.room;
    return room >= 1 && static_cast<size_t>(room) <= task.rooms.size() &&
           task.rooms[static_cast<size_t>(room - 1)] != 0;
}

// A task that would move the referenced object while that object is fixed in place.
bool moves_static_referenced_object(const EngineState& engine, const Task& task) {
    const Adventure& adv = engine.adv;
    const int ob = engine.turn.referenced_object;
    if (ob < 0 || ob >= static_cast<int>(adv.objects.size()) || !adv.objects[static_cast<size_t>(ob)].is_static)
        return false;
    for (const Action& action : task.actions) {
        if (action.kind != 0) continue;
        if (action.subject == 2) return true;
        if (action.subject >= 3 && sublist_object(adv, action.subject - 3, SubList::kDynamic) == ob) return true;
    }
    return false;
}

const PatternIndex& pattern_index(EngineState& engine) {
    PatternIndex& index = engine.turn.patterns;
    if (!index.built_for_tasks(engine.adv.tasks)) index.build(engine.adv.tasks);
    return index;
}

// The kept start of the fixed text, a quick first test before the whole.
bool ruled_out(const PatternIndex::Entry& entry, std::string_view text) {
    const bool padded = entry.star_may_be_empty_at_end && text.size() + 1 == entry.length;
    if (text.size() < entry.length && !padded) return true;
    for (size_t i = 0; i < entry.length; ++i)
        if ((i < text.size() ? lower_ascii(text[i]) : ' ') != entry.start[i]) return true;
    return false;
}

bool restrictions_pass(EngineState& engine, int taskno, TaskMatch match) {
    const int count = static_cast<int>(engine.adv.tasks[static_cast<size_t>(taskno)].restrictions.size());
    for (int r = 0; r < count; ++r)
        if (!restriction_passes(engine, taskno, r, match)) return false;
    return true;
}

constexpr int kNextTask = -3;

// Task t against the command: its number when it is to be executed,
// kTaskReversed when it was reversed, kNextTask when the search goes on.
int try_task(EngineState& engine, const PatternIndex& index, int t, const std::string& text, TaskMatch match,
             MatchCache& cache) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const Task& task = adv.tasks[static_cast<size_t>(t)];
    const bool available = available_here(adv, task);
    if (match == TaskMatch::kProbe && !available) return kNextTask;
    bool matched = false, reverse_now = false;
    for (std::uint32_t k = index.first[static_cast<size_t>(t)]; k < index.first[static_cast<size_t>(t) + 1]; ++k) {
        const PatternIndex::Entry& entry = index.entries[k];
        if (!entry.reverse) {
            const std::string& forward = task.commands[entry.slot];
            if ((!ruled_out(entry, text) && pattern_matches(engine, forward, text, false, cache)) ||
                (forward == kAnyCommandAfterReply && match == TaskMatch::kAfterReply))
                matched = true;
            if (matched && (!task.done || !task.reversible)) break;
            continue;
        }
        const std::string& backward = task.reverse_commands[entry.slot];
        if (task.reversible &&
            ((!ruled_out(entry, text) && pattern_matches(engine, backward, text, true, cache)) ||
             (backward == kAnyCommandAfterReply && match == TaskMatch::kAfterReply))) {
            if ((task.done || task.repeatable) && available) {
                reverse_now = true;
                break;
            }
            if (!task.done && !task.repeatable && turn.reply_text.empty()) turn.reply_text = task.repeat_msg;
        }
    }
    if (!reverse_now) {
        if (!matched) return kNextTask;
        if (!available) {
            if (match == TaskMatch::kPlayer && turn.reply_text.empty()) {
                bool anywhere = false;
                for (const std::string& pattern : task.commands) anywhere = anywhere || pattern == "*";
                if (!anywhere) turn.cant_do_here = true;
            }
            return kNextTask;
        }
        if (task.done && !task.repeatable) {
            if (match == TaskMatch::kPlayer) turn.reply_text = task.repeat_msg;
            return kNextTask;
        }
    }
    if (moves_static_referenced_object(engine, task)) return kNextTask;
    if (!restrictions_pass(engine, t, match)) return kNextTask;
    if (reverse_now) {
        reverse_task(engine, t);
        return kTaskReversed;
    }
    return t;
}

}  // namespace

int matching_task(EngineState& engine, const std::string& text, TaskMatch match) {
    if (engine.turn.patterns.scan_every_task) return matching_task_by_full_scan(engine, text, match);
    MatchCache cache;
    const PatternIndex& index = pattern_index(engine);
    // A task the index does not offer has no pattern whose fixed start
    // begins the command: trying it would neither match nor change anything.
    std::vector<std::uint32_t> candidates;  // not shared: a restriction may match a command of its own
    index.candidates(text, match == TaskMatch::kAfterReply, candidates);
    for (const std::uint32_t t : candidates) {
        const int answer = try_task(engine, index, static_cast<int>(t), text, match, cache);
        if (answer != kNextTask) return answer;
    }
    return kNoTask;
}

int matching_task_by_full_scan(EngineState& engine, const std::string& text, TaskMatch match) {
    MatchCache cache;
    const PatternIndex& index = pattern_index(engine);
    const int count = static_cast<int>(engine.adv.tasks.size());
    for (int t = 0; t < count; ++t) {
        const int answer = try_task(engine, index, t, text, match, cache);
        if (answer != kNextTask) return answer;
    }
    return kNoTask;
}

bool run_matching_task(EngineState& engine, TaskRun how) {
    if (engine.game.ended != kPlaying) return false;
    const TaskMatch match = how == TaskRun::kByPlayer    ? TaskMatch::kPlayer
                            : how == TaskRun::kTriggered ? TaskMatch::kProbe
                                                         : TaskMatch::kAfterReply;
    const std::string before = engine.turn.reply_text;
    const int t = matching_task(engine, engine.turn.command, match);
    if (t >= 0) execute_task(engine, t, how);
    return t >= 0 || t == kTaskReversed || engine.turn.reply_text != before;
}

void reverse_task(EngineState& engine, int taskno) {
    Task& task = engine.adv.tasks.at(static_cast<size_t>(taskno));
    engine.turn.reply_text = task.reverse_msg;
    task.done = 0;
    engine.changes.task(taskno);
}

namespace {

class Matcher final : public AuthorTasks {
public:
    bool would_take(EngineState& engine, const std::string& text) override {
        return matching_task(engine, text, TaskMatch::kProbe) >= 0;
    }
    bool run(EngineState& engine, TaskRun how) override { return run_matching_task(engine, how); }
};

}  // namespace

AuthorTasks& task_matcher() {
    static Matcher matcher;
    return matcher;
}

}  // namespace vortan::runner
