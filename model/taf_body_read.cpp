// Reader of the 3.90 body in stored form. The order of the line items and
// the conditions under which they are present mirror model/taf_body_write.cpp.
#include "model/taf_body.h"

#include <algorithm>

namespace vortan {

namespace {

// Upper bound for every record count read here; check_counts in the writer refuses more than 32767
// of each kind, so any count the writer produces falls inside this range.
constexpr std::int64_t kMaxCount = 32767;

// Reads a line limited to the range 0..1 and turns it into a bool, so flag fields that decide
// which lines follow can only hold 0 or 1.
bool flag(LineReader& in) { return in.number(0, 1) != 0; }

// The fewest bytes a record can take in the file (its shortest lines, each
// ended by CR LF), so that room is made for a table at once but never for
// more records than the rest of the file could hold.
constexpr size_t kLeastTaskBytes = 13 * 2;
constexpr size_t kLeastEventBytes = 24 * 2;
// Four lines every restriction has: kind, subject, relation and message; the target line is
// optional.
constexpr size_t kLeastRestrictionBytes = 4 * 2;
// Two lines every action has: kind and subject; all other action lines depend on the kind.
constexpr size_t kLeastActionBytes = 2 * 2;

// Fills an Adventure from the line stream in one fixed order. Sections read earlier decide which
// lines exist later, so the order in read() must match the writer exactly.
class BodyReader {
public:
    // Holds references only, so the reader and the adventure must outlive the BodyReader.
    BodyReader(LineReader& in, Adventure& adv) : in_(in), adv_(adv) {}

    // header() must run first because its sound, graphics, battle, map and direction flags decide
    // which lines the later sections contain. rooms() must run before objects, tasks, events and
    // the tail, because their per-room lists are sized by room_count().
    void read() {
        header();
        rooms();
        objects();
        tasks();
        events();
        characters();
        tail();
    }

private:
    // These predicates read flags that header() has already stored, so they are only meaningful
    // after header() has run.
    bool sound() const { return adv_.sound_enabled != 0; }
    bool graphics() const { return adv_.graphics_enabled != 0; }
    bool battles() const { return adv_.battles_enabled == 1; }
    // The current number of rooms already read, which later sections use to size their per-room
    // lists.
    int room_count() const { return adv_.room_count(); }

    // Caps the reservation by how many records the remaining bytes could hold. For example, a task
    // count of 32767 with 520 bytes left reserves min(32767, 520 / 26) = 20 slots, so a corrupt
    // count cannot force a huge allocation before any record is read.
    template <class Record>
    void reserve_records(std::vector<Record>& records, std::int64_t count, size_t least_bytes) const {
        records.reserve(std::min(static_cast<size_t>(count), in_.remaining_bytes() / least_bytes));
    }

    // Each of the N media slots has a sound line only when sound is on and a picture line only
    // when graphics is on, read in sound-then-picture order per slot. With both off, no lines are
    // read and the arrays keep their prior contents.
    template <size_t N>
    void media(std::array<std::string, N>& sounds, std::array<std::string, N>& pictures) {
        for (size_t i = 0; i < N; ++i) {
            if (sound()) sounds[i] = in_.text();
            if (graphics()) pictures[i] = in_.text();
        }
    }

    // Reads the body's first section, starting at the intro text. The player's optional lines and
    // the media lines depend on flags read within this same function, so the order inside it
    // matters.
    void header() {
        Adventure& a = adv_;
        a.intro_text = in_.multi();
        a.start_room = in_.int16();
        a.win_text = in_.multi();
        a.title = in_.text();
        a.author = in_.text();
        a.not_understood = in_.text();
        a.perspective = in_.byte();
        a.show_exits = in_.byte();
        a.wait_turns = in_.byte();
        a.show_first_room = in_.byte();
        // The battle flag is read before the player block, because the player's stamina, attack
        // and defence lines below exist only when battles are on.
        a.battles_enabled = flag(in_);
        a.max_score = in_.int32();

        Player& p = a.player;
        p.name = in_.text();
        p.prompt_name = in_.byte();
        p.description = in_.text();
        p.alt_task = in_.int16();
        // The alternative description line exists only for a positive alt task; for zero or a
        // negative value it is absent and alt_desc keeps its prior value.
        if (p.alt_task > 0) p.alt_desc = in_.text();
        p.posture = in_.int32();
        p.on_object = in_.int16();
        p.gender = in_.byte();
        p.max_size = in_.int16();
        p.max_weight = in_.int16();
        if (battles()) {
            p.stamina = in_.int16();
            p.attack = in_.int16();
            p.defense = in_.int16();
        }

        // The eight-point flag decides how many exit slots rooms() reads per room.
        a.eight_point = flag(in_);
        a.no_debugger = in_.byte();
        a.no_score = in_.byte();
        a.no_map = in_.byte();
        a.no_autocomplete = in_.byte();
        a.no_control_panel = in_.byte();
        a.no_mouse = in_.byte();
        // Sound and graphics must both be read before the four media lines, because those lines
        // are interleaved by kind: intro sound, intro picture, win sound, win picture.
        a.sound_enabled = flag(in_);
        a.graphics_enabled = flag(in_);
        if (sound()) a.intro_sound = in_.text();
        if (graphics()) a.intro_picture = in_.text();
        if (sound()) a.win_sound = in_.text();
        if (graphics()) a.win_picture = in_.text();
        // The scale bases are always 3, whatever the file says.
        in_.number();
        in_.number();
        a.size_base = 3;
        a.weight_base = 3;
    }

    // Room records are read in file order, so a room's number in the rest of the file is its
    // position here.
    void rooms() {
        const auto count = in_.number(0, kMaxCount);
        adv_.rooms.clear();
        adv_.rooms.reserve(static_cast<size_t>(count));
        // An exit count of kDirections is used only when eight_point is exactly 1; otherwise
        // kCompassPoints slots are read. The writer applies the same test.
        const int directions = adv_.eight_point == 1 ? kDirections : kCompassPoints;
        for (std::int64_t i = 0; i < count; ++i) {
            Room& r = adv_.rooms.emplace_back();
            r.short_desc = in_.text();
            r.long_desc = in_.text();
            r.extra_desc = in_.text();
            for (int d = 0; d < directions; ++d) {
                Exit& e = r.exits[static_cast<size_t>(d)];
                e.dest = in_.int16();
                // A destination of 0 means the exit is absent, so it has no task or task-state
                // lines.
                if (e.dest != 0) {
                    e.task = in_.int16();
                    e.task_state = in_.int16();
                }
            }
            // Each room has exactly two alternative descriptions, and each is followed by its own
            // task line.
            for (size_t k = 0; k < 2; ++k) {
                r.alt_desc[k] = in_.text();
                r.alt_task[k] = in_.int16();
            }
            r.cond_object = in_.int16();
            r.cond_desc = in_.text();
            // Example: the value 31 splits into cond_type 3 and hide_objects 1. The upper limit
            // 2559 is 255 * 10 + 9, which is the largest value a u8 cond_type with a one-digit
            // darkness flag can make.
            const auto condition = in_.number(0, 2559);  // cond_type * 10 + hide_objects
            r.cond_type = static_cast<u8>(condition / 10);
            r.hide_objects = static_cast<u8>(condition % 10);
            media(r.sounds, r.pictures);
            // This line exists only when the header's no_map is 0.
            if (adv_.no_map == 0) r.map_hidden = in_.byte();
        }
    }

    // Static and dynamic objects share some lines but each has lines the other lacks, so the
    // is_static flag must be read before any of those lines.
    void objects() {
        const auto count = in_.number(0, kMaxCount);
        adv_.objects.clear();
        adv_.objects.reserve(static_cast<size_t>(count));
        for (std::int64_t i = 0; i < count; ++i) {
            Object& o = adv_.objects.emplace_back();
            o.prefix = in_.text();
            o.name = in_.text();
            o.alias = in_.text();
            o.is_static = flag(in_);
            const bool dynamic = o.is_static == 0;
            o.description = in_.text();
            o.location = in_.int16();
            o.alt_task = in_.int16();
            o.alt_task_state = in_.byte();
            o.alt_desc = in_.text();
            // Only static objects carry a presence list, one entry per room. For dynamic objects
            // present_in is left untouched.
            if (!dynamic) o.present_in = in_.presence_list(room_count());
            o.container = flag(in_);
            o.surface = flag(in_);
            o.capacity = in_.int16();
            // Size and weight share one line as size * 10 + weight. For example, 47 gives size 4
            // and weight 7.
            if (dynamic) {
                o.wearable = flag(in_);
                const auto size_weight = in_.number(0, 99);
                o.size = static_cast<i16>(size_weight / 10);
                o.weight = static_cast<i16>(size_weight % 10);
                o.parent = in_.int16();
            } else {
                // Static objects have no parent line, so parent is set to -1 here.
                o.parent = -1;
            }
            o.open_state = in_.byte();
            o.sit_lie = in_.byte();
            if (dynamic) o.edible = in_.byte();
            o.readable = flag(in_);
            // The read text line follows only when the readable flag is 1.
            if (o.readable == 1) o.read_text = in_.text();
            if (dynamic) o.weapon = in_.byte();
            media(o.sounds, o.pictures);
            // These three combat lines appear only when battles are enabled.
            if (battles()) {
                o.armour_value = in_.int16();
                o.hit_value = in_.int16();
                o.hit_method = in_.byte();
            }
        }
    }

    // Fills slots 0 to count-1 of the pattern list in file order; the remaining slots keep
    // whatever they held before.
    void commands(std::array<std::string, kMaxPatterns>& list) {
        // The file stores one less than the number of patterns, so -1 means none. For example, a
        // stored 2 reads three patterns, and a stored -1 reads zero.
        const auto count = in_.number(-1, kMaxPatterns - 1) + 1;
        for (std::int64_t k = 0; k < count; ++k) list[static_cast<size_t>(k)] = in_.text();
    }

    // Reads the task table. Each task carries its own restriction and action lists, each with its
    // own count line.
    void tasks() {
        const auto count = in_.number(0, kMaxCount);
        adv_.tasks.clear();
        reserve_records(adv_.tasks, count, kLeastTaskBytes);
        for (std::int64_t i = 0; i < count; ++i) {
            Task& t = adv_.tasks.emplace_back();
            commands(t.commands);
            t.completion_msg = in_.text();
            t.reverse_msg = in_.text();
            t.repeat_msg = in_.text();
            t.extra_msg = in_.text();
            t.show_room = in_.int16();
            t.repeatable = in_.byte();
            t.reversible = in_.byte();
            commands(t.reverse_commands);
            t.rooms = in_.room_list(room_count());
            t.hint_question = in_.text();
            // The two hint answers are present only when the hint question is non-empty.
            if (!t.hint_question.empty()) {
                t.hint_subtle = in_.text();
                t.hint_sledgehammer = in_.text();
            }
            const auto restrictions = in_.number(0, kMaxCount);
            reserve_records(t.restrictions, restrictions, kLeastRestrictionBytes);
            for (std::int64_t k = 0; k < restrictions; ++k) {
                Restriction& r = t.restrictions.emplace_back();
                // The restriction kind must lie in 0..4. Kinds 1 and 2 have no target line; kinds
                // 0, 3 and 4 do.
                r.kind = static_cast<u8>(in_.number(0, 4));
                r.subject = in_.int32();
                r.relation = in_.int32();
                if (r.kind != 1 && r.kind != 2) r.target = in_.int32();
                r.message = in_.text();
            }
            const auto actions = in_.number(0, kMaxCount);
            reserve_records(t.actions, actions, kLeastActionBytes);
            for (std::int64_t k = 0; k < actions; ++k) {
                Action& a = t.actions.emplace_back();
                // The action kind must lie in 0..6. Kinds 4 and 5 have only a subject line. Kinds
                // 0, 1, 3 and 6 add relation and target lines, and kind 2 adds only a relation
                // line.
                a.kind = static_cast<u8>(in_.number(0, 6));
                a.subject = in_.int32();
                if (a.kind < 4 || a.kind == 6) a.relation = in_.int32();
                if (a.kind == 0 || a.kind == 1 || a.kind == 3 || a.kind == 6) a.target = in_.int32();
                // A kind 3 action has one more item, chosen by its relation: a text expression
                // when the relation is 5, otherwise a second number.
                if (a.kind == 3) {
                    if (a.relation == 5) a.expression = in_.text();
                    else a.target2 = in_.int32();
                }
            }
            if (sound()) t.sound = in_.text();
            if (graphics()) t.picture = in_.text();
        }
    }

    // Reads the event table. Each event's optional start lines depend on its start type.
    void events() {
        const auto count = in_.number(0, kMaxCount);
        adv_.events.clear();
        reserve_records(adv_.events, count, kLeastEventBytes);
        for (std::int64_t i = 0; i < count; ++i) {
            Event& e = adv_.events.emplace_back();
            e.name = in_.text();
            // A start type of 1 has no extra lines, type 2 has a minimum and a maximum, and type 3
            // has a task number.
            e.start_type = static_cast<u8>(in_.number(1, 3));
            if (e.start_type == 2) {
                e.start_min = in_.int16();
                e.start_max = in_.int16();
            }
            if (e.start_type == 3) e.start_task = in_.int16();
            e.restart = in_.byte();
            e.finish_task_undo = in_.byte();
            e.length_min = in_.int16();
            e.length_max = in_.int16();
            e.start_text = in_.text();
            e.looking_text = in_.text();
            e.finish_text = in_.text();
            e.rooms = in_.room_list(room_count());
            e.pause_task = in_.byte();
            e.pause_task_state = in_.byte();
            e.midway_turns[0] = in_.int16();
            e.midway_text[0] = in_.text();
            e.resume_task = in_.byte();
            e.resume_task_state = in_.byte();
            e.midway_turns[1] = in_.int16();
            e.midway_text[1] = in_.text();
            // Each event has exactly three object moves, each stored as an object line followed by
            // a destination line.
            for (size_t k = 0; k < 3; ++k) {
                e.move_object[k] = in_.int16();
                e.move_dest[k] = in_.int16();
            }
            e.finish_task = in_.int16();
            media(e.sounds, e.pictures);
        }
    }

    // Reads the character table. A character's topics and walks are nested lists, each preceded by
    // its own count line.
    void characters() {
        const auto count = in_.number(0, kMaxCount);
        adv_.characters.clear();
        adv_.characters.reserve(static_cast<size_t>(count));
        for (std::int64_t i = 0; i < count; ++i) {
            Character& c = adv_.characters.emplace_back();
            c.name = in_.text();
            c.prefix = in_.text();
            c.descriptor = in_.text();
            c.description = in_.text();
            c.location = in_.int16();
            c.alt_desc = in_.text();
            c.alt_task = in_.int16();
            const auto topics = in_.number(0, kMaxCount);
            for (std::int64_t k = 0; k < topics; ++k) {
                Topic& t = c.topics.emplace_back();
                t.subjects = in_.text();
                t.reply = in_.text();
                t.task = in_.int16();
                t.alt_reply = in_.text();
            }
            // Walk and step counts are limited to 255, the same limit the writer enforces.
            const auto walks = in_.number(0, 255);
            for (std::int64_t k = 0; k < walks; ++k) {
                Walk& w = c.walks.emplace_back();
                // A walk's step count comes before its other fields, while the steps themselves
                // follow the meet description.
                const auto steps = in_.number(0, 255);
                w.loop = in_.byte();
                w.start_task = in_.int16();
                w.meet_player_task = in_.int16();
                w.meet_object = in_.int16();
                w.meet_object_task = in_.int16();
                w.end_task = in_.int16();
                w.meet_desc = in_.text();
                for (std::int64_t s = 0; s < steps; ++s) {
                    WalkStep& step = w.steps.emplace_back();
                    step.dest = in_.int16();
                    step.turns = in_.int16();
                }
            }
            // Enter and leave texts follow only when show_moves is 1.
            c.show_moves = flag(in_);
            if (c.show_moves == 1) {
                c.enter_text = in_.text();
                c.leave_text = in_.text();
            }
            c.here_text = in_.text();
            c.gender = in_.byte();
            media(c.sounds, c.pictures);
            // These six combat lines appear only when battles are enabled.
            if (battles()) {
                c.attitude = in_.byte();
                c.stamina = in_.int16();
                c.attack = in_.int16();
                c.defense = in_.int16();
                c.speed = in_.byte();
                c.kill_task = in_.int16();
            }
        }
    }

    // Reads the room groups, synonyms, variables, language resources, font, save date and
    // signature, in that order. The signature is the body's last line.
    void tail() {
        auto count = in_.number(0, kMaxCount);
        adv_.room_groups.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            RoomGroup& g = adv_.room_groups.emplace_back();
            g.name = in_.text();
            // Each group has one membership byte per room read earlier, so a file with no rooms
            // gives groups with no entries.
            g.rooms.resize(static_cast<size_t>(room_count()));
            for (auto& entry : g.rooms) entry = in_.byte();
        }
        count = in_.number(0, kMaxCount);
        adv_.synonyms.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            Synonym& s = adv_.synonyms.emplace_back();
            s.command = in_.text();
            s.alternative = in_.text();
        }
        count = in_.number(0, kMaxCount);
        adv_.variables.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            Variable& v = adv_.variables.emplace_back();
            v.name = in_.text();
            v.value = in_.int32();
        }
        count = in_.number(0, kMaxCount);
        adv_.language_resources.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            LanguageResource& l = adv_.language_resources.emplace_back();
            l.find = in_.text();
            l.replace = in_.text();
        }
        // The font name line follows only when use_font is 1.
        adv_.use_font = flag(in_);
        if (adv_.use_font == 1) adv_.font = in_.text();
        adv_.save_date = in_.text();
        adv_.signature = in_.text();
    }

    LineReader& in_;
    Adventure& adv_;
};

}  // namespace

// Reads the whole body into adv, replacing each table it reads.
void read_body_stored(LineReader& in, Adventure& adv) { BodyReader(in, adv).read(); }

// Reports the first line left over after the signature, so trailing content is rejected rather
// than ignored.
void expect_end_of_body(const LineReader& in) {
    if (!in.at_end())
        throw FormatError("line " + std::to_string(in.line_number()) +
                          ": more lines follow the signature");
}

}  // namespace vortan
