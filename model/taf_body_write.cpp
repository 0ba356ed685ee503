// Writer of the 3.90 body. Every item is written under exactly the
// condition under which model/taf_body_read.cpp reads it back. Flags that
// decide which lines follow are written as 0 or 1.
#include "model/taf_body.h"

namespace vortan {

namespace {

// A repeat message equal to this text is written as an empty line.
constexpr char kDefaultRepeat[] = "You have already done that.";
// Command patterns equal to this marker, like empty ones, are left out of the file.
constexpr char kBlankCommand[] = "-blank-";

// Writes an Adventure as line items in the same order and under the same conditions that
// BodyReader reads them. Counts and one-digit packed values are checked as it goes, and a failed
// check throws a FormatError.
class BodyWriter {
public:
    BodyWriter(LineWriter& out, const Adventure& adv) : out_(out), adv_(adv) {}

    // Takes the save date and signature separately, so a caller can write values other than those
    // stored in the adventure.
    void write(std::string_view save_date, std::string_view signature) {
        header();
        rooms();
        objects();
        tasks();
        events();
        characters();
        tail(save_date, signature);
    }

private:
    // These conditions match the reader's predicates, so both sides agree on which optional lines
    // exist.
    bool sound() const { return adv_.sound_enabled != 0; }
    bool graphics() const { return adv_.graphics_enabled != 0; }
    bool battles() const { return adv_.battles_enabled == 1; }
    // Unlike the reader, this counts the adventure's own rooms vector, which is the same table
    // that rooms() writes.
    size_t room_count() const { return adv_.rooms.size(); }

    // Writes, for each slot, the sound then the picture under the same flags the reader tests.
    template <size_t N>
    void media(const std::array<std::string, N>& sounds,
               const std::array<std::string, N>& pictures) {
        for (size_t i = 0; i < N; ++i) {
            if (sound()) out_.text(sounds[i]);
            if (graphics()) out_.text(pictures[i]);
        }
    }

    // Room lists always have one entry per room, whatever the record holds.
    std::vector<u8> per_room(const std::vector<u8>& entries, size_t size) const {
        // Copies the entries, then pads them with 0 or cuts them to size. For example, 3 entries
        // padded to 5 rooms become the 3 entries followed by two zeros, and 7 entries are cut to
        // 5.
        std::vector<u8> fitted(entries);
        fitted.resize(size, 0);
        return fitted;
    }

    void header() {
        const Adventure& a = adv_;
        // The version line is written first. The reader's header() starts at the intro text, which
        // follows it.
        out_.raw(std::string(kVersionLinePrefix) + kFormatVersion);
        out_.multi(a.intro_text);
        // A negative start room is written as 0 when rooms exist. For example, -1 with five rooms
        // is written as 0, while -1 with no rooms is written unchanged.
        out_.number(a.start_room < 0 && !a.rooms.empty() ? 0 : a.start_room);
        out_.multi(a.win_text);
        out_.text(a.title);
        out_.text(a.author);
        out_.text(a.not_understood);
        out_.number(a.perspective);
        out_.number(a.show_exits);
        out_.number(a.wait_turns);
        out_.number(a.show_first_room);
        // Battle, eight-point, sound and graphics flags are written as 0 or 1, because the reader
        // reads them with flag() and they decide which lines follow.
        out_.number(battles() ? 1 : 0);
        out_.number(a.max_score);

        const Player& p = a.player;
        out_.text(p.name);
        out_.raw(" " + std::to_string(p.prompt_name) + " ");
        out_.text(p.description);
        out_.number(p.alt_task);
        if (p.alt_task > 0) out_.text(p.alt_desc);
        out_.number(p.posture);
        out_.number(p.on_object);
        out_.number(p.gender);
        out_.number(p.max_size);
        out_.number(p.max_weight);
        if (battles()) {
            out_.number(p.stamina);
            out_.number(p.attack);
            out_.number(p.defense);
        }

        out_.number(a.eight_point == 1 ? 1 : 0);
        // These six display options are written in this fixed order, and header() in the reader
        // reads them back in the same order.
        for (u8 v : {a.no_debugger, a.no_score, a.no_map, a.no_autocomplete,
                     a.no_control_panel, a.no_mouse})
            out_.number(v);
        out_.number(sound() ? 1 : 0);
        out_.number(graphics() ? 1 : 0);
        if (sound()) out_.text(a.intro_sound);
        if (graphics()) out_.text(a.intro_picture);
        if (sound()) out_.text(a.win_sound);
        if (graphics()) out_.text(a.win_picture);
        // Both scale lines are always written as 3, and the reader ignores them.
        out_.number(3);
        out_.number(3);
    }

    void rooms() {
        out_.number(static_cast<std::int64_t>(room_count()));
        // The number of exit slots uses the same eight_point test as the reader.
        const int directions = adv_.eight_point == 1 ? kDirections : kCompassPoints;
        for (const Room& r : adv_.rooms) {
            out_.text(r.short_desc);
            out_.text(r.long_desc);
            out_.text(r.extra_desc);
            for (int d = 0; d < directions; ++d) {
                const Exit& e = r.exits[static_cast<size_t>(d)];
                out_.number(e.dest);
                // Task and state lines are written only for real exits; a destination of 0 has
                // neither.
                if (e.dest != 0) {
                    out_.number(e.task);
                    out_.number(e.task_state);
                }
            }
            for (size_t k = 0; k < 2; ++k) {
                out_.text(r.alt_desc[k]);
                out_.number(r.alt_task[k]);
            }
            out_.number(r.cond_object);
            out_.text(r.cond_desc);
            // The check keeps hide_objects to one digit, so that it can be recovered with % 10
            // when read back.
            if (r.hide_objects > 9)
                throw FormatError("room \"" + r.short_desc + "\" has a darkness flag outside 0..9");
            // For example, cond_type 3 with hide_objects 1 is written as 31.
            out_.number(r.cond_type * 10 + r.hide_objects);
            media(r.sounds, r.pictures);
            // This line is written only while the map is enabled, mirroring the reader's no_map
            // test.
            if (adv_.no_map == 0) out_.number(r.map_hidden);
        }
    }

    void objects() {
        out_.number(static_cast<std::int64_t>(adv_.objects.size()));
        for (const Object& o : adv_.objects) {
            // Any is_static value other than 1 is treated as dynamic. The flag line below is
            // written as 0 or 1 so that the reader reaches the same choice.
            const bool dynamic = o.is_static != 1;
            out_.text(o.prefix);
            out_.text(o.name);
            out_.text(o.alias);
            out_.number(dynamic ? 0 : 1);
            out_.text(o.description);
            // Static objects are written with location 0.
            out_.number(dynamic ? o.location : 0);
            out_.number(o.alt_task);
            out_.number(o.alt_task_state);
            out_.text(o.alt_desc);
            // The static object's presence list is padded or cut to one more entry than there are
            // rooms.
            if (!dynamic) out_.presence_list(per_room(o.present_in, room_count() + 1));
            out_.number(o.container == 1 ? 1 : 0);
            out_.number(o.surface == 1 ? 1 : 0);
            out_.number(o.capacity);
            if (dynamic) {
                out_.number(o.wearable == 1 ? 1 : 0);
                // Size and weight must each be one digit, so that size * 10 + weight can be split
                // back apart. For example, size 4 and weight 7 give 47.
                if (o.size < 0 || o.size > 9 || o.weight < 0 || o.weight > 9)
                    throw FormatError("object \"" + o.name + "\" has a size or weight class outside 0..9");
                out_.number(o.size * 10 + o.weight);
                out_.number(o.parent);
            }
            out_.number(o.open_state);
            out_.number(o.sit_lie);
            if (dynamic) out_.number(o.edible);
            out_.number(o.readable == 1 ? 1 : 0);
            if (o.readable == 1) out_.text(o.read_text);
            if (dynamic) out_.number(o.weapon);
            media(o.sounds, o.pictures);
            if (battles()) {
                out_.number(o.armour_value);
                out_.number(o.hit_value);
                out_.number(o.hit_method);
            }
        }
    }

    // Writes only the patterns that are non-empty and not the blank marker, keeping their order.
    // The gaps are closed up, so the reader fills slots from 0.
    void commands(const std::array<std::string, kMaxPatterns>& list) {
        std::vector<const std::string*> written;
        for (const std::string& c : list)
            if (!c.empty() && c != kBlankCommand) written.push_back(&c);
        // The written count is one less than the number kept, so an all-empty list is written as
        // -1.
        out_.number(static_cast<std::int64_t>(written.size()) - 1);
        for (const std::string* c : written) out_.text(*c);
    }

    void tasks() {
        out_.number(static_cast<std::int64_t>(adv_.tasks.size()));
        for (const Task& t : adv_.tasks) {
            commands(t.commands);
            out_.text(t.completion_msg);
            out_.text(t.reverse_msg);
            // A repeat message equal to the default text is stored as an empty line.
            out_.text(t.repeat_msg == kDefaultRepeat ? std::string() : t.repeat_msg);
            out_.text(t.extra_msg);
            out_.number(t.show_room);
            out_.number(t.repeatable);
            out_.number(t.reversible);
            commands(t.reverse_commands);
            // The task's room list is always written with exactly one entry per room.
            out_.room_list(per_room(t.rooms, room_count()));
            out_.text(t.hint_question);
            // The hint answers are written only after a non-empty question, because that is the
            // test the reader applies.
            if (!t.hint_question.empty()) {
                out_.text(t.hint_subtle);
                out_.text(t.hint_sledgehammer);
            }
            out_.number(static_cast<std::int64_t>(t.restrictions.size()));
            for (const Restriction& r : t.restrictions) {
                out_.number(r.kind);
                out_.number(r.subject);
                out_.number(r.relation);
                // Restrictions of kinds 1 and 2 have no target line.
                if (r.kind != 1 && r.kind != 2) out_.number(r.target);
                out_.text(r.message);
            }
            out_.number(static_cast<std::int64_t>(t.actions.size()));
            for (const Action& a : t.actions) {
                out_.number(a.kind);
                out_.number(a.subject);
                // These kind tests must stay identical to the reader's. Otherwise every later line
                // would be read into the wrong field.
                if (a.kind < 4 || a.kind == 6) out_.number(a.relation);
                if (a.kind == 0 || a.kind == 1 || a.kind == 3 || a.kind == 6)
                    out_.number(a.target);
                // For a kind 3 action, a relation of 5 selects a text expression; any other
                // relation selects a second number.
                if (a.kind == 3) {
                    if (a.relation == 5) out_.text(a.expression);
                    else out_.number(a.target2);
                }
            }
            if (sound()) out_.text(t.sound);
            if (graphics()) out_.text(t.picture);
        }
    }

    void events() {
        out_.number(static_cast<std::int64_t>(adv_.events.size()));
        for (const Event& e : adv_.events) {
            out_.text(e.name);
            out_.number(e.start_type);
            // Start type 2 writes a minimum and a maximum, and type 3 writes a task. Any other
            // value writes neither.
            if (e.start_type == 2) {
                out_.number(e.start_min);
                out_.number(e.start_max);
            }
            if (e.start_type == 3) out_.number(e.start_task);
            out_.number(e.restart);
            out_.number(e.finish_task_undo);
            out_.number(e.length_min);
            out_.number(e.length_max);
            out_.text(e.start_text);
            out_.text(e.looking_text);
            out_.text(e.finish_text);
            // The event's room list is always written with exactly one entry per room.
            out_.room_list(per_room(e.rooms, room_count()));
            out_.number(e.pause_task);
            out_.number(e.pause_task_state);
            out_.number(e.midway_turns[0]);
            out_.text(e.midway_text[0]);
            out_.number(e.resume_task);
            out_.number(e.resume_task_state);
            out_.number(e.midway_turns[1]);
            out_.text(e.midway_text[1]);
            for (size_t k = 0; k < 3; ++k) {
                out_.number(e.move_object[k]);
                out_.number(e.move_dest[k]);
            }
            out_.number(e.finish_task);
            media(e.sounds, e.pictures);
        }
    }

    void characters() {
        out_.number(static_cast<std::int64_t>(adv_.characters.size()));
        for (const Character& c : adv_.characters) {
            out_.text(c.name);
            out_.text(c.prefix);
            out_.text(c.descriptor);
            out_.text(c.description);
            out_.number(c.location);
            out_.text(c.alt_desc);
            out_.number(c.alt_task);
            out_.number(static_cast<std::int64_t>(c.topics.size()));
            for (const Topic& t : c.topics) {
                out_.text(t.subjects);
                out_.text(t.reply);
                out_.number(t.task);
                out_.text(t.alt_reply);
            }
            // The reader limits walk and step counts to 255, so larger counts are refused here.
            // These checks happen while writing, after earlier lines have already gone out.
            if (c.walks.size() > 255)
                throw FormatError("character \"" + c.name + "\" has more than 255 walks");
            out_.number(static_cast<std::int64_t>(c.walks.size()));
            for (const Walk& w : c.walks) {
                if (w.steps.size() > 255)
                    throw FormatError("a walk of character \"" + c.name +
                                      "\" has more than 255 steps");
                out_.number(static_cast<std::int64_t>(w.steps.size()));
                out_.number(w.loop);
                out_.number(w.start_task);
                out_.number(w.meet_player_task);
                out_.number(w.meet_object);
                out_.number(w.meet_object_task);
                out_.number(w.end_task);
                out_.text(w.meet_desc);
                for (const WalkStep& s : w.steps) {
                    out_.number(s.dest);
                    out_.number(s.turns);
                }
            }
            // Enter and leave texts are written only when show_moves is exactly 1, and the flag
            // itself is written as 0 or 1.
            out_.number(c.show_moves == 1 ? 1 : 0);
            if (c.show_moves == 1) {
                out_.text(c.enter_text);
                out_.text(c.leave_text);
            }
            // A here text equal to the character's name followed by " is here." is written as "#".
            // For example, a character named Gus with "Gus is here." is written as "#".
            out_.text(c.here_text == c.name + " is here." ? std::string("#") : c.here_text);
            out_.number(c.gender);
            media(c.sounds, c.pictures);
            if (battles()) {
                out_.number(c.attitude);
                out_.number(c.stamina);
                out_.number(c.attack);
                out_.number(c.defense);
                out_.number(c.speed);
                out_.number(c.kill_task);
            }
        }
    }

    // Writes the tail sections in the order the reader's tail() expects, ending with the
    // signature.
    void tail(std::string_view save_date, std::string_view signature) {
        out_.number(static_cast<std::int64_t>(adv_.room_groups.size()));
        for (const RoomGroup& g : adv_.room_groups) {
            out_.text(g.name);
            // Each group writes exactly one membership line per room, because the reader reads
            // that many.
            for (u8 entry : per_room(g.rooms, room_count())) out_.number(entry);
        }
        out_.number(static_cast<std::int64_t>(adv_.synonyms.size()));
        for (const Synonym& s : adv_.synonyms) {
            out_.text(s.command);
            out_.text(s.alternative);
        }
        out_.number(static_cast<std::int64_t>(adv_.variables.size()));
        for (const Variable& v : adv_.variables) {
            out_.text(v.name);
            out_.number(v.value);
        }
        out_.number(static_cast<std::int64_t>(adv_.language_resources.size()));
        for (const LanguageResource& l : adv_.language_resources) {
            out_.text(l.find);
            out_.text(l.replace);
        }
        // The font name line follows only when use_font is 1.
        out_.number(adv_.use_font == 1 ? 1 : 0);
        if (adv_.use_font == 1) out_.text(adv_.font);
        out_.text(save_date);
        out_.text(signature);
    }

    LineWriter& out_;
    const Adventure& adv_;
};

// Checks every count that the reader limits to 32767, including those nested in tasks and
// characters, before any line is written. A table that is too large therefore fails before output
// begins.
void check_counts(const Adventure& adv) {
    auto check = [](size_t n, const char* what) {
        if (n > 32767)
            throw FormatError(std::string("more than 32767 ") + what + " cannot be stored");
    };
    check(adv.rooms.size(), "rooms");
    check(adv.objects.size(), "objects");
    check(adv.tasks.size(), "tasks");
    check(adv.events.size(), "events");
    check(adv.characters.size(), "characters");
    check(adv.room_groups.size(), "room groups");
    check(adv.synonyms.size(), "synonyms");
    check(adv.variables.size(), "variables");
    check(adv.language_resources.size(), "language resources");
    for (const Task& t : adv.tasks) {
        check(t.restrictions.size(), "restrictions in a task");
        check(t.actions.size(), "actions in a task");
    }
    for (const Character& c : adv.characters) check(c.topics.size(), "topics of a character");
}

}  // namespace

// Writes the save date and signature already stored in the adventure.
void write_body(LineWriter& out, const Adventure& adv) {
    write_body(out, adv, adv.save_date, adv.signature);
}

void write_body(LineWriter& out, const Adventure& adv, std::string_view save_date,
                std::string_view signature) {
    // The counts are checked first, so an oversized table throws before the writer produces any
    // output.
    check_counts(adv);
    BodyWriter(out, adv).write(save_date, signature);
}

}  // namespace vortan
