/*
 * Writes an Adventure out as TADS source text. TadsWriter appends CR LF lines to one buffer in a
 * fixed order (header, a status object per task, rooms, objects, characters, the pardon function)
 * and converts the result to the 8-bit code page at the end. Records referenced by 0-based index
 * become identifiers through tads_identifier. A reference to no record throws TadsExportError,
 * which write_tads_source turns into its returned message before any file is touched. Text goes
 * through tads_string_text for double-quoted strings, tads_word_text for single-quoted vocabulary
 * words and comment_text for comments.
 */
#include "generator/tads_export.h"

#include <array>
#include <vector>

#include "generator/file_commands.h"
#include "model/line_io.h"
#include "model/taf_file.h"

namespace vortan {

namespace {

// Indexed by exit direction d; lowered for the direction properties (north) and used as written in
// the ver properties (verNorth).
constexpr std::array<const char*, kCompassPoints> kExitNames = {"North", "East", "South", "West",
                                                                 "Up",    "Down", "In",    "Out"};

std::string lower_ascii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Bytes from 0x80 up are not control characters here, so UTF-8 sequences pass through unchanged.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A double-quoted string holding `text` escaped.
std::string S(std::string_view text) { return "\"" + tads_string_text(text) + "\""; }

// Text for a comment: nothing in it may end the comment or the line.
std::string comment_text(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_control(text[i])) {
            out += ' ';
        } else if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/') {
            out += "* ";
        } else {
            out += text[i];
        }
    }
    return out;
}

// source() appends to out_, which starts empty; tads_source builds a fresh writer for each export.
class TadsWriter {
public:
    explicit TadsWriter(const Adventure& adv) : adv_(adv) {}

    std::string source() {
        header();
        if (!adv_.tasks.empty()) {
            blank(2);
            line("/* Define variables to store task status */");
            for (int t = 0; t < static_cast<int>(adv_.tasks.size()); ++t) {
                // Reads commands[0], so every task needs at least one command; T() names the task
                // after that command too.
                line(T(t) + ": object \t// " + comment_text(adv_.tasks[static_cast<std::size_t>(t)].commands[0]));
                line("   done = 0");
                line(";");
                blank();
            }
        }
        if (!adv_.rooms.empty()) {
            blank(2);
            line("/* Define the rooms */");
            for (int r = 0; r < adv_.room_count(); ++r) room_block(r);
        }
        if (!adv_.objects.empty()) {
            blank(2);
            line("/* Define the objects */");
            for (int o = 0; o < static_cast<int>(adv_.objects.size()); ++o) object_block(o);
        }
        if (!adv_.characters.empty()) {
            blank(2);
            line("/* Define the characters */");
            for (int c = 0; c < static_cast<int>(adv_.characters.size()); ++c) character_block(c);
        }
        blank(2);
        line("/* The pardon function is called any time the player enters a blank line */");
        line("replace pardon: function");
        line("{");
        line("  " + S(adv_.not_understood) + ";");
        line("}");
        // The text is built as UTF-8 and converted only here, once, to the code page.
        return utf8_to_cp1252(out_);
    }

private:
    void line(const std::string& text) { out_ += text + "\r\n"; }
    void blank(int count = 1) {
        for (int i = 0; i < count; ++i) line("");
    }

    // Identifiers of records given by 0-based index; a bad one is an error.
    std::string R(int room) const {
        if (room < 0 || room >= adv_.room_count()) throw TadsExportError("a reference names no room");
        // Room 0 named "Dark Cellar" becomes r0_DarkCel; the index keeps identifiers distinct when
        // names repeat or shorten alike.
        return tads_identifier('r', room, adv_.rooms[static_cast<std::size_t>(room)].short_desc);
    }
    std::string O(int object) const {
        if (object < 0 || object >= static_cast<int>(adv_.objects.size()))
            throw TadsExportError("a reference names no object");
        return tads_identifier('o', object, adv_.objects[static_cast<std::size_t>(object)].name);
    }
    std::string C(int character) const {
        return tads_identifier('c', character, adv_.characters[static_cast<std::size_t>(character)].name);
    }
    std::string T(int task) const {
        if (task < 0 || task >= static_cast<int>(adv_.tasks.size()))
            throw TadsExportError("a reference names no task");
        return tads_identifier('t', task, adv_.tasks[static_cast<std::size_t>(task)].commands[0]);
    }

    void header() {
        const std::string& title = adv_.title;
        line("/*");
        line(" * " + comment_text(title) + " - TADS Source file");
        line(std::string(" * Created by VORTAN Adventure Generator v") + kProgramVersion);
        line(" */");
        blank();
        line("/* Include standard adventure definitions */");
        line("#include <adv.t>");
        blank(2);
        line("/* Define some global variables */");
        line("global: object");
        line("   verbose = true");
        line("   maxscore = " + std::to_string(adv_.max_score));
        line("   score = 0");
        line("   turnsofar = 0");
        line(";");
        blank(2);
        line("/* Introduction and start room for player */");
        line("init: function");
        line("{");
        line("   \"\\(" + tads_string_text(title) + "\\)\\b\";");
        line("   \"" + tads_string_text(adv_.intro_text) + "\\b\";");
        line("   setscore(0, 0);                   // set up the initial status line display");
        // An adventure without rooms has nowhere to put the player.
        if (!adv_.rooms.empty()) {
            // start_room is 0-based, as R takes it; an index outside the rooms throws.
            line("   Me.location := " + R(adv_.start_room) + ";");
            line("   " + R(adv_.start_room) + ".lookAround(true);     // show player where he is");
        }
        line("   setdaemon(turncount, nil);");
        line("}");
        blank();
        line("/* Define some generic functions */");
        line("darkTravel: function");
        line("{");
        line("   " + S("You stumble around in the dark, and don't get anywhere. ") + ";");
        line("}");
        blank();
        line("scoreRank: function");
        line("{");
        line("   " + S("In a total of ") + "; say( global.turnsofar ); " + S(" turns, you have achieved a score of ") +
             "; say( global.score ); " + S(" points out of a possible ") + "; say( global.maxscore );");
        line("}");
        blank();
        line("terminate: function");
        line("{");
        line("   \"\\bThanks for participating in \\(" + tads_string_text(title) + "!\\)\\n\";");
        line("}");
        blank();
        line("goToSleep: function");
        line("{");
        line("   \"***\\bYou wake up some time later, feeling refreshed. \";");
        line("}");
        for (const char* definition : {"numObj: basicNumObj", "strObj: basicStrObj", "Me: basicMe"}) {
            blank();
            line(definition);
            line(";");
        }
        blank();
        line("version: object");
        line("   sdesc = \"\\(" + tads_string_text(title) + "\\)\"");
        line(";");
    }

    // The check block and the action block of a task that a verb or an exit runs.
    void check_block(int t) {
        line("   {");
        // A repeatable task has an empty check; otherwise the repeat message is shown once the
        // task's done flag is 1.
        if (!adv_.tasks[static_cast<std::size_t>(t)].repeatable)
            line("      if ( " + T(t) + ".done = 1 ) { " + S(adv_.tasks[static_cast<std::size_t>(t)].repeat_msg) + "; }");
        line("   }");
    }
    void action_block(int t) {
        line("   {");
        line("      " + S(adv_.tasks[static_cast<std::size_t>(t)].completion_msg) + ";");
        // Marks the task done so later checks and alternative descriptions see it.
        line("      " + T(t) + ".done := 1;");
        line("   }");
    }

    // A dark room: "NOT holding" an object, with the objects hidden.
    bool dark(const Room& room) const { return room.cond_type == 0 && room.hide_objects == 1 && room.cond_object > 0; }

    // cond_object is 1-based, 0 meaning none, and names an object through the dynamic sublist;
    // every room is scanned for each object.
    bool light_source(int object) const {
        for (const Room& room : adv_.rooms)
            if (dark(room) && sublist_object(adv_, room.cond_object - 1, SubList::kDynamic) == object) return true;
        return false;
    }

    void room_block(int r) {
        const Room& room = adv_.rooms[static_cast<std::size_t>(r)];
        line(R(r) + ": " + (dark(room) ? "darkroom" : "room"));
        line("   sdesc = " + S(room.short_desc));
        line("   ldesc = ");
        line("   {");
        if (!room.long_desc.empty()) line("      " + S(room.long_desc) + ";");
        // Task numbers in alt_task are 1-based, 0 meaning none; alt_task[1] is tested first, so
        // when both tasks are done alt_desc[1] is shown, and it is consulted only when alt_task[0]
        // is set.
        if (room.alt_task[0] > 0) {
            // Two blanks separate an alternative text from the long description printed before it.
            const std::string gap = room.long_desc.empty() ? "" : "  ";
            std::string lead = "      ";
            if (room.alt_task[1] > 0) {
                line("      if ( " + T(room.alt_task[1] - 1) + ".done = 1 )");
                line("      {");
                line("         " + S(gap + room.alt_desc[1]) + ";");
                line("      }");
                lead = "      else ";
            }
            line(lead + "if ( " + T(room.alt_task[0] - 1) + ".done = 1 )");
            line("      {");
            line("         " + S(gap + room.alt_desc[0]) + ";");
            line("      }");
            if (!room.extra_desc.empty()) {
                line("      else");
                line("      {");
                line("         " + S(gap + room.extra_desc) + ";");
                line("      }");
            }
        }
        line("   }");
        for (int d = 0; d < kCompassPoints; ++d) exit_lines(r, d);
        line(";");
        blank();
    }

    void exit_lines(int r, int d) {
        const Exit& exit = adv_.rooms[static_cast<std::size_t>(r)].exits[static_cast<std::size_t>(d)];
        if (exit.dest <= 0) return;
        const std::string name = lower_ascii(kExitNames[static_cast<std::size_t>(d)]);
        // dest is 1-based: 1 to room_count are rooms, higher values room groups. With 5 rooms,
        // dest 3 gives group -3, a plain room (index 2), and dest 7 is group 1.
        const int group = exit.dest - adv_.room_count() - 1;
        if (group >= static_cast<int>(adv_.room_groups.size()))
            throw TadsExportError("an exit of room \"" + adv_.rooms[static_cast<std::size_t>(r)].short_desc +
                                  "\" leads to no room or room group");
        // An exit gated by a task opens when the task's done flag equals the wanted state, 1 for
        // kTaskCompleted and 0 otherwise; for a group the dests list must be declared first,
        // because destination() picks from it.
        if (exit.task > 0) {
            line("   " + name + " =");
            line("   {");
            if (group >= 0) {
                if (!group_list(group, "      ")) {
                    line("      return ( " + R(r) + ".noexit );");
                    line("   }");
                    return;
                }
            }
            line("      if ( " + T(exit.task - 1) + ".done = " + (exit.task_state == kTaskCompleted ? "1" : "0") + " )");
            line("         return ( " + destination(exit.dest) + " );");
            line("      else");
            line("         return ( " + R(r) + ".noexit );");
            line("   }");
            return;
        }
        // With no gating task, a task in this room whose command is the direction's name takes
        // over the exit: the ver property runs its check and the direction runs its action, and
        // the exit's own destination is not written.
        if (const int t = task_for_direction(r, name); t >= 0) {
            line("   ver" + std::string(kExitNames[static_cast<std::size_t>(d)]) + " =");
            check_block(t);
            line("   " + name + " =");
            action_block(t);
            return;
        }
        // A plain room exit is a property holding the room itself.
        if (group < 0) {
            line("   " + name + " = " + destination(exit.dest));
            return;
        }
        // A room group: a random member each time the exit is used.
        line("   " + name + " =");
        line("   {");
        if (group_list(group, "      ")) line("      return ( " + destination(exit.dest) + " );");
        else line("      return ( " + R(r) + ".noexit );");
        line("   }");
    }

    // "local dests := [ ... ];" for the members of a room group; false (and
    // a comment) when the group holds no room.
    bool group_list(int group, const std::string& indent) {
        const RoomGroup& g = adv_.room_groups[static_cast<std::size_t>(group)];
        std::string members;
        // g.rooms holds one flag per room; the loop stops at whichever is shorter, the room list
        // or the flags.
        for (int r = 0; r < adv_.room_count() && r < static_cast<int>(g.rooms.size()); ++r)
            if (g.rooms[static_cast<std::size_t>(r)]) members += " " + R(r);
        if (members.empty()) {
            line(indent + "// the room group " + comment_text(g.name) + " holds no room");
            return false;
        }
        line(indent + "local dests := [" + members + " ];");
        return true;
    }

    // A room's identifier, or the pick from "dests" for a room group.
    std::string destination(int dest) const {
        // dest is 1-based here as in exit_lines; for a group the expression relies on the dests
        // local that group_list wrote just before.
        if (dest <= adv_.room_count()) return R(dest - 1);
        return "dests[ rand( length( dests ) ) ]";
    }

    // The first task that can be completed in room r whose command is the direction's name.
    int task_for_direction(int r, const std::string& name) const {
        for (int t = 0; t < static_cast<int>(adv_.tasks.size()); ++t) {
            const Task& task = adv_.tasks[static_cast<std::size_t>(t)];
            // A task whose rooms list is shorter than r is taken as not available in room r. The
            // command must equal the lowered direction name exactly, such as "north".
            if (static_cast<std::size_t>(r) >= task.rooms.size() || !task.rooms[static_cast<std::size_t>(r)]) continue;
            for (const std::string& command : task.commands)
                if (command == name) return t;
        }
        return -1;
    }

    // Whether task t concerns object o: one of its commands names it and, for
    // a static object, it can be completed in a room where the object is.
    bool concerns(const Task& task, const Object& ob) const {
        if (ob.name.empty()) return false;
        bool named = false;
        // A plain substring test: the name "box" is found in "open boxes" as well.
        for (const std::string& command : task.commands)
            if (command.find(ob.name) != std::string::npos) named = true;
        if (!named) return false;
        if (!ob.is_static) return true;
        for (int r = 0; r < adv_.room_count(); ++r) {
            // present_in is offset by one: entry r + 1 stands for room r.
            const auto present = static_cast<std::size_t>(r) + 1;
            if (present < ob.present_in.size() && ob.present_in[present] &&
                static_cast<std::size_t>(r) < task.rooms.size() && task.rooms[static_cast<std::size_t>(r)])
                return true;
        }
        return false;
    }

    // One of the task's commands holds `verb` without `not_before` before it.
    static bool has_verb(const Task& task, const std::string& verb, const std::string& not_before) {
        for (const std::string& command : task.commands) {
            const std::size_t at = command.find(verb);
            if (at == std::string::npos) continue;
            // Only the part before the verb is searched for not_before, and a command rejected
            // that way does not end the search. With verb "push" and not_before "in", "push
            // button" matches, since nothing precedes "push".
            if (not_before.empty() || command.substr(0, at).find(not_before) == std::string::npos) return true;
        }
        return false;
    }

    void object_block(int o) {
        const Object& ob = adv_.objects[static_cast<std::size_t>(o)];
        const bool lit = light_source(o);
        // A static object is a decoration whatever else it is; otherwise a wearable one is
        // clothing.
        std::string head = O(o) + ": " + (ob.is_static ? "decoration" : ob.wearable ? "clothingItem" : "item");
        if (ob.container) head += ", qcontainer";
        if (ob.surface) head += ", surface";
        // open_state 5 both adds openable here and writes isopen = nil below.
        if (ob.open_state == 5) head += ", openable";
        if (ob.sit_lie == 1) head += ", chairitem";
        if (ob.readable) head += ", readable";
        if (ob.edible) head += ", fooditem";
        if (lit) head += ", lightsource";
        line(head);
        std::string noun = "   noun = '" + tads_word_text(ob.name) + "'";
        if (!ob.alias.empty()) noun += " '" + tads_word_text(ob.alias) + "'";
        line(noun);
        // Only a leading "a " or "the " is stripped from the prefix; any other prefix leaves
        // article_less empty, so sdesc is a blank followed by the name.
        std::string article_less;
        if (ob.prefix.rfind("a ", 0) == 0) article_less = ob.prefix.substr(2);
        else if (ob.prefix.rfind("the ", 0) == 0) article_less = ob.prefix.substr(4);
        line("   sdesc = " + S(article_less + " " + ob.name));
        if (ob.alt_task <= 0) {
            line("   ldesc = " + S(ob.description));
        } else {
            line("   ldesc = ");
            line("   {");
            // alt_task is 1-based; the description shows while the task's done flag equals
            // alt_task_state, and alt_desc shows otherwise.
            line("      if ( " + T(ob.alt_task - 1) + ".done = " + std::to_string(ob.alt_task_state) + " )");
            line("      {");
            line("          " + S(ob.description) + ";");
            line("      }");
            line("      else");
            line("      {");
            line("         " + S(ob.alt_desc) + ";");
            line("      }");
            line("   }");
        }
        if (ob.readable) {
            if (!ob.read_text.empty()) {
                // The closing quote goes on the next output line, so the string literal itself
                // holds that line's CR LF.
                line("   readdesc = \"" + tads_string_text(ob.read_text));
                line("\"");
            } else {
                line("   readdesc = " + S(ob.description));
            }
        }
        location_lines(ob);
        if (ob.open_state == 5) line("   isopen = nil");
        if (lit) line("   islit = true");
        // A name ending in s is taken as plural, "glass" included.
        if (!ob.name.empty() && ob.name.back() == 's') line("   isplural = true");
        verb_lines(ob);
        line(";");
        blank();
    }

    // A static object takes the first room it is present in, and with none gets no location line.
    void location_lines(const Object& ob) {
        if (ob.is_static) {
            for (int r = 0; r < adv_.room_count(); ++r) {
                const auto present = static_cast<std::size_t>(r) + 1;
                if (present < ob.present_in.size() && ob.present_in[present]) {
                    line("   location = " + R(r));
                    return;
                }
            }
            return;
        }
        const int rooms = adv_.room_count();
        // Location codes of a movable object: 0 nowhere, 1 carried, 2 inside and 3 on the object
        // that parent picks from the containers or surfaces sublist, 4 to rooms + 3 room location
        // - 4, rooms + 4 carried and worn. With 10 rooms, 4 is r0, 13 is r9, 14 worn and 15
        // throws.
        if (ob.location == 0) {
            line("   location = nil");
        } else if (ob.location == 1) {
            line("   location = Me");
        } else if (ob.location == 2) {
            line("   location = " + O(sublist_object(adv_, ob.parent, SubList::kContainers)));
        } else if (ob.location == 3) {
            line("   location = " + O(sublist_object(adv_, ob.parent, SubList::kSurfaces)));
        } else if (ob.location >= 4 && ob.location <= rooms + 3) {
            line("   location = " + R(ob.location - 4));
        } else if (ob.location == rooms + 4) {
            line("   location = Me");
            line("   isworn = true");
        } else {
            throw TadsExportError("the object \"" + ob.name + "\" has a location that names no place");
        }
    }

    void verb_lines(const Object& ob) {
        struct Verb {
            const char* word;
            const char* not_before;
            const char* check;
            const char* act;
        };
        static constexpr Verb kVerbs[] = {{"open", "with", "verDoOpen", "doOpen"},
                                          {"pull", "", "verDoPull", "doPull"},
                                          {"push", "in", "verDoPush", "doPush"}};
        // For each verb only the first task that concerns the object and uses the verb is written,
        // because of the break; one task may still serve several verbs.
        for (const Verb& verb : kVerbs) {
            for (int t = 0; t < static_cast<int>(adv_.tasks.size()); ++t) {
                const Task& task = adv_.tasks[static_cast<std::size_t>(t)];
                if (!concerns(task, ob) || !has_verb(task, verb.word, verb.not_before)) continue;
                line(std::string("   ") + verb.check + " ( actor ) = ");
                check_block(t);
                line(std::string("   ") + verb.act + " ( actor ) = ");
                action_block(t);
                break;
            }
        }
    }

    void character_block(int c) {
        const Character& ch = adv_.characters[static_cast<std::size_t>(c)];
        line(C(c) + ": Actor");
        std::string noun = "   noun = '" + tads_word_text(ch.name) + "'";
        // A prefix of "the" is not added as a vocabulary word; other prefixes and the descriptor
        // are.
        if (!ch.prefix.empty() && ch.prefix != "the") noun += " '" + tads_word_text(ch.prefix) + "'";
        if (!ch.descriptor.empty()) noun += " '" + tads_word_text(ch.descriptor) + "'";
        line(noun);
        line("   sdesc = " + S(ch.prefix + " " + ch.descriptor));
        line("   thedesc = " + S(ch.name));
        line("   adesc = " + S(ch.name));
        line("   ldesc = " + S(ch.description));
        // location is 1-based, 0 meaning the character is placed nowhere; a number past the rooms
        // throws.
        if (ch.location > 0) {
            if (ch.location > adv_.room_count())
                throw TadsExportError("the character \"" + ch.name + "\" is in a room that does not exist");
            line("   location = " + R(ch.location - 1));
        }
        line(";");
        blank();
    }

    const Adventure& adv_;
    std::string out_;
};

}  // namespace

// kind, index and '_' come first, then at most seven ASCII letters, digits or underscores of the
// name; every other byte is skipped without counting, so "Öl lamp" gives o3_llamp for object 3.
std::string tads_identifier(char kind, int index, std::string_view name) {
    std::string id(1, kind);
    id += std::to_string(index);
    id += '_';
    int kept = 0;
    for (char c : name) {
        if (kept == 7) break;
        const bool valid = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!valid) continue;
        id += c;
        ++kept;
    }
    return id;
}

std::string tads_string_text(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '<' && i + 1 < text.size() && text[i + 1] == '<') {
            out += "\\<";  // "<<" would start an embedded expression
        } else if (c == '%') {
            out += "%%";  // "%word%" would call a format-string property
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one break: it, a lone CR and a lone LF each become the two
            // characters \n.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (is_control(c)) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// For single-quoted vocabulary words: backslash and single quote are escaped, while double quotes
// and % pass unchanged.
std::string tads_word_text(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
        } else if (is_control(c)) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string tads_source(const Adventure& adv) { return TadsWriter(adv).source(); }

std::optional<std::string> write_tads_source(const std::string& path, const Adventure& adv) {
    std::string bytes;
    try {
        // The whole source is built before the file is touched, so a reference to no record leaves
        // any existing file as it was.
        bytes = tads_source(adv);
    } catch (const TadsExportError& e) {
        return e.what();
    }
    // nullopt on success, otherwise replace_file's message.
    return replace_file(path, bytes);
}

}  // namespace vortan
