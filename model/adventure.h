// The records of one adventure, shared by the Runner and the Generator.
//
// Records are plain structures in vectors; references between records are
// numbers, never pointers. Most fields have one meaning in the adventure file
// and in the Generator (the stored form) and, for some fields, another after
// the Runner's load-time conversions (the play form). Comments give both
// where they differ. Texts are held as UTF-8; the files hold Windows-1252 and
// are converted when read and written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vortan {

using i16 = std::int16_t;
using i32 = std::int32_t;
using u8 = std::uint8_t;

inline constexpr int kDirections = 12;     // 0..11
inline constexpr int kCompassPoints = 8;   // directions written without eight_point
inline constexpr int kMaxPatterns = 25;    // command patterns per task
inline constexpr char kFormatVersion[] = "3.90";
inline constexpr char kNoPasswordSignature[] = "    Tarn    ";

enum Direction : int {
    kNorth = 0, kEast, kSouth, kWest, kUp, kDown, kIn, kOut,
    kNorthEast, kSouthEast, kSouthWest, kNorthWest
};

// Task state bytes used by restrictions, exits and events.
inline constexpr u8 kTaskCompleted = 0;
inline constexpr u8 kTaskNotCompleted = 1;

// Object location codes in play form.
namespace loc {
inline constexpr i16 kHidden = -1;
inline constexpr i16 kHeld = 0;           // held by the player
inline constexpr i16 kInside = -10;       // parent = container index
inline constexpr i16 kOn = -20;           // parent = surface index
inline constexpr i16 kWorn = -100;        // worn by the player
inline constexpr i16 kCharHeld = -200;    // parent = character index
inline constexpr i16 kCharWorn = -300;    // parent = character index
}  // namespace loc

// Whether an object can be opened, and if so whether it is open now
// (Object::open_state).
enum OpenState : u8 {
    kCannotOpen = 0,
    kClosed = 5,
    kOpen = 6,
};

// Character location codes in play form besides 0 (nowhere) and rooms.
inline constexpr i16 kCharHiddenByWalk = -1;
inline constexpr i16 kCharDead = -5;

struct Exit {
    i16 dest = 0;        // 0 none; 1..rooms = room; above = room group dest-rooms-1
    i16 task = 0;        // 0 always passable; k = task k decides
    i16 task_state = 0;  // 0 passable when the task is completed, 1 when not

    bool operator==(const Exit&) const = default;
};

struct Player {
    std::string name;
    u8 prompt_name = 0;
    std::string description;
    i16 alt_task = 0;
    std::string alt_desc;
    i32 posture = 0;       // 0 standing, 1 sitting, 2 lying
    i16 on_object = 0;     // stored: k-th sit/lie object, 0 floor; play: index, -1 floor
    u8 gender = 0;         // 0 male, 1 female, 2 ask at start
    i16 max_size = 102;    // stored: NNc code; play: N * 3^c
    i16 max_weight = 102;
    i16 stamina = 0, attack = 0, defense = 0;

    // Run-time (Runner only).
    i16 room = 0;
    i16 carried_size = 0, carried_weight = 0;
    i16 max_stamina = 0, max_attack = 0, max_defense = 0;
    i16 weapon = -1;

    bool operator==(const Player&) const = default;
};

struct Room {
    std::string short_desc;
    std::string long_desc;
    std::string extra_desc;
    std::array<Exit, kDirections> exits{};
    std::array<i16, 2> alt_task{};
    std::array<std::string, 2> alt_desc;
    u8 cond_type = 0;
    i16 cond_object = 0;
    std::string cond_desc;
    u8 hide_objects = 0;
    std::array<std::string, 5> sounds;
    std::array<std::string, 5> pictures;
    u8 map_hidden = 0;

    // Run-time.
    u8 visited = 0;

    bool operator==(const Room&) const = default;
};

struct Object {
    std::string prefix;
    std::string name;
    std::string alias;
    u8 is_static = 0;
    std::string description;
    i16 alt_task = 0;
    u8 alt_task_state = 0;
    std::string alt_desc;
    i16 location = 0;          // stored or play location code
    i16 parent = -1;
    std::vector<u8> present_in; // static only: [0] player's person, [r] room r
    u8 wearable = 0;
    u8 container = 0;
    u8 surface = 0;
    i16 capacity = 0;          // stored: Nc code; play: N * 3^c
    i16 size = 0, weight = 0;  // stored: size class, weight class; play: 3^class
    u8 open_state = kCannotOpen;  // an OpenState
    u8 sit_lie = 0;            // 1 stand/sit, 2 lie, 3 both
    u8 edible = 0;
    u8 readable = 0;
    std::string read_text;
    u8 weapon = 0;
    std::array<std::string, 2> sounds;
    std::array<std::string, 2> pictures;
    i16 armour_value = -1;
    i16 hit_value = 0;
    u8 hit_method = 0;

    // Run-time.
    u8 seen = 0;

    bool operator==(const Object&) const = default;
};

struct Restriction {
    u8 kind = 0;  // 0 object location, 1 object state, 2 task state, 3 player/characters, 4 variables
    i32 subject = 0, relation = 0, target = 0;
    std::string message;

    bool operator==(const Restriction&) const = default;
};

struct Action {
    u8 kind = 0;  // 0 move object, 1 move player/characters, 2 object status,
                  // 3 variable, 4 score, 5 end game, 6 battle options
    i32 subject = 0, relation = 0, target = 0, target2 = 0;
    std::string expression;

    bool operator==(const Action&) const = default;
};

struct Task {
    std::array<std::string, kMaxPatterns> commands;
    std::string completion_msg;
    std::string reverse_msg;
    std::string repeat_msg;
    std::string extra_msg;
    i16 show_room = 0;
    u8 repeatable = 0;
    u8 reversible = 0;
    std::array<std::string, kMaxPatterns> reverse_commands;
    std::vector<u8> rooms;  // entry r-1 for room r
    std::string hint_question, hint_subtle, hint_sledgehammer;
    std::vector<Restriction> restrictions;
    std::vector<Action> actions;
    std::string sound, picture;

    // Run-time.
    u8 done = 0;
    u8 scored = 0;

    bool operator==(const Task&) const = default;
};

struct Event {
    std::string name;
    u8 start_type = 1;  // 1 immediately, 2 random delay, 3 after a task
    i16 start_min = 0, start_max = 0;
    i16 start_task = 0;
    u8 restart = 0;           // 0 no, 1 at once, 2 after the start delay
    u8 finish_task_undo = 0;  // 0 execute finish_task, 1 undo it
    i16 length_min = 0, length_max = 0;
    std::string start_text, looking_text, finish_text;
    std::vector<u8> rooms;  // entry r-1 for room r
    u8 pause_task = 0, resume_task = 0;  // 0 none, 1 any task, k+1 task k
    u8 pause_task_state = 0, resume_task_state = 0;
    std::array<i16, 2> midway_turns{};
    std::array<std::string, 2> midway_text;
    std::array<i16, 3> move_object{};  // [2] on start, [0] and [1] on finish
    std::array<i16, 3> move_dest{};    // 0 hidden, 1 hands, 2 player's room, 3+ room dest-2
    i16 finish_task = 0;
    std::array<std::string, 5> sounds;
    std::array<std::string, 5> pictures;

    // Run-time.
    i16 counter = 0;
    u8 state = 0;
    u8 last_task_done = 0;

    bool operator==(const Event&) const = default;
};

struct Topic {
    std::string subjects;
    std::string reply;
    i16 task = 0;
    std::string alt_reply;

    bool operator==(const Topic&) const = default;
};

struct WalkStep {
    i16 dest = 0;   // 0 hidden, 1 follow the player, 2+ room dest-1
    i16 turns = 0;

    bool operator==(const WalkStep&) const = default;
};

struct Walk {
    i16 start_task = 0;
    u8 loop = 0;
    i16 meet_player_task = 0;
    i16 meet_object = 0;
    i16 meet_object_task = 0;
    i16 end_task = 0;
    std::string meet_desc;
    std::vector<WalkStep> steps;  // at most 255

    // Run-time: turns left in the walk (wide enough for any walk's total).
    i32 countdown = 0;

    bool operator==(const Walk&) const = default;
};

struct Character {
    std::string name;
    std::string prefix, descriptor;
    std::string description;
    i16 location = 0;  // room; 0 nowhere; play also -1 hidden by a walk, -5 dead
    i16 alt_task = 0;
    std::string alt_desc;
    std::vector<Topic> topics;
    std::vector<Walk> walks;  // at most 255
    u8 show_moves = 0;
    std::string enter_text = "walks towards you";
    std::string leave_text = "walks off";
    std::string here_text = "The character is here.";
    u8 gender = 0;  // 0 male, 1 female, 2 neither
    std::array<std::string, 4> sounds;
    std::array<std::string, 4> pictures;
    u8 attitude = 0;  // 0 neutral, 1 ally, 2 enemy
    i16 stamina = 0, attack = 0, defense = 0;
    u8 speed = 0;
    i16 kill_task = 0;

    // Run-time.
    u8 seen = 0;
    i16 max_stamina = 0, max_attack = 0, max_defense = 0;
    u8 next_hit = 0;

    bool operator==(const Character&) const = default;
};

struct RoomGroup {
    std::string name;
    std::vector<u8> rooms;  // entry r-1 for room r

    bool operator==(const RoomGroup&) const = default;
};

struct Synonym {
    std::string command;      // the system command that replaces it
    std::string alternative;  // what the player may type instead

    bool operator==(const Synonym&) const = default;
};

struct Variable {
    std::string name;
    i32 value = 0;

    bool operator==(const Variable&) const = default;
};

struct LanguageResource {
    std::string find;
    std::string replace;

    bool operator==(const LanguageResource&) const = default;
};

struct Adventure {
    std::string version = kFormatVersion;
    std::string intro_text;
    i16 start_room = 0;  // stored: 0-based; play: the player starts in start_room + 1
    std::string win_text;
    std::string title = "Untitled";
    std::string author = "Anonymous";
    std::string not_understood = "I don't understand what you mean!";
    u8 perspective = 1;  // 0 first person, 1 second person
    u8 show_exits = 0;
    u8 wait_turns = 3;
    u8 show_first_room = 0;
    u8 battles_enabled = 0;
    i32 max_score = 0;
    Player player;
    u8 eight_point = 0;
    u8 no_debugger = 0, no_score = 0, no_map = 0, no_autocomplete = 0,
       no_control_panel = 0, no_mouse = 0;
    u8 sound_enabled = 0, graphics_enabled = 0;
    std::string intro_sound, win_sound, intro_picture, win_picture;
    u8 size_base = 3, weight_base = 3;

    std::vector<Room> rooms;  // room number r is rooms[r - 1]
    std::vector<Object> objects;
    std::vector<Task> tasks;
    std::vector<Event> events;
    std::vector<Character> characters;
    std::vector<RoomGroup> room_groups;
    std::vector<Synonym> synonyms;
    std::vector<Variable> variables;
    std::vector<LanguageResource> language_resources;

    u8 use_font = 0;
    std::string font = "Arial, 12";
    std::string save_date;
    std::string signature = kNoPasswordSignature;

    // Game-wide run-time state (Runner).
    i32 score = 0;
    i32 turns = 0;
    i32 start_time = 0;
    std::array<std::string, 6> pronouns{"You", "your", "you", "Your", "are", "you"};

    bool operator==(const Adventure&) const = default;

    int room_count() const { return static_cast<int>(rooms.size()); }
    bool valid_room(int r) const { return r >= 1 && r <= room_count(); }
    Room& room(int r) { return rooms.at(static_cast<size_t>(r - 1)); }
    const Room& room(int r) const { return rooms.at(static_cast<size_t>(r - 1)); }
};

// Direction name as the Runner writes it; empty for any other number.
std::string direction_name(int num);

// Sub-lists of the object array used by stored references.
enum class SubList : int {
    kContainers = 0, kSurfaces = 1, kWearables = 2, kDynamic = 3,
    kContainersOrSurfaces = 4, kOpenable = 5, kSitStand = 6, kLieOn = 7
};

bool in_sublist(const Object& ob, SubList mode);

// Index of the object that is the (ob+1)-th member of a sub-list, -1 if fewer.
int sublist_object(const Adventure& adv, int ob, SubList mode);
inline int sublist_object(const Adventure& adv, int ob, int mode) {
    return sublist_object(adv, ob, static_cast<SubList>(mode));
}

// Index of the ob-th dynamic object (1-based count); 0 when ob is 0 or too large.
int nth_dynamic_object(const Adventure& adv, int ob);

// Position (0-based) of object index `index` within a sub-list, -1 if not a member.
int sublist_position(const Adventure& adv, int index, SubList mode);

// Perspective words: "You", "your", "you", "Your", "are", "you" or the first-person set.
std::array<std::string, 6> pronouns_for(int perspective);

// The 12-character signature for an 8-character password (padded or cut).
std::string fold_password(const std::string& password);

// Size and weight scale: 3^cls for a class 0..4.
int scale_value(int cls);

}  // namespace vortan
