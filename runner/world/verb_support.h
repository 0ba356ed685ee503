// Helpers shared by the built-in verbs on objects: the perspective words,
// object names in their sentence forms, the it-reference, and the probes
// that let an author's task take over a built-in verb for one object.
#pragma once

#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

struct EngineState;

// The six perspective words of the adventure ("You"/"I", "your"/"my", ...).
struct Perspective {
    const std::string& subject;       // You / I
    const std::string& possessive;    // your / my
    const std::string& object;        // you / me
    const std::string& Possessive;    // Your / My
    const std::string& verb;          // are / am
    const std::string& lower_subject; // you / I
};
Perspective perspective(const Adventure& adv);

Object& object_ref(Adventure& adv, int ob);
const Object& object_ref(const Adventure& adv, int ob);
int object_count(const Adventure& adv);

std::string the_name(const Adventure& adv, int ob);     // "the lamp", "that" when unseen
std::string a_name(const Adventure& adv, int ob);       // "a lamp", "that" when unseen
std::string forced_the(const Adventure& adv, int ob);   // "the lamp" even when unseen
// The prefix made definite followed by the name ("the red box").
std::string the_prefix_name(const Adventure& adv, int ob);

// The it-reference becomes the object's indefinite name.
void set_it(EngineState& engine, int ob);

// A dynamic object lying in the player's room.
bool lies_here(const Adventure& adv, int ob);
// A static object present in the player's room.
bool static_here(const Adventure& adv, int ob);
// The object's name or non-empty alias is a whole word of `text` at or after `from`.
bool named_at_or_after(const Object& o, const std::string& text, size_t from);
// Position of the object's name (or alias) as a whole word of `text`; npos when absent.
size_t name_position(const Object& o, const std::string& text, size_t from = 0);

// True when an author's task (restrictions passed) would take `text`. A probe:
// the reply, the referenced object and the command stay as they were.
bool task_matches(EngineState& engine, const std::string& text);
// Runs the author's tasks for `text` as the player's command, then restores
// the command; the task's text follows the reply so far. True when a task
// took it.
bool run_tasks_for(EngineState& engine, const std::string& text);

// "<You> can't see <the object>." as the reply; for an object not yet seen
// that is "that", which a character named in the command may answer better.
void cannot_see(EngineState& engine, int ob);

// A bare `verb` asks "<Whatword> what?" and waits for the answer; the verb
// with more words gets `reply`.
enum class VerbAnswer { kNotThisVerb, kAskedWhat, kReplied };
VerbAnswer answer_verb(EngineState& engine, const std::string& verb, const std::string& reply,
                       std::string whatword = {});

// "a, b and c"; with `oxford`, "a, b, and c" for three or more.
std::string join_names(const std::vector<std::string>& names, bool oxford = false);

}  // namespace vortan::runner
