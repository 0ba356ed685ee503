// Helpers for writing an adventure in code, in the stored form that the
// Generator saves: rooms, objects and tasks are added by name-like handles,
// and the sub-list numbers that restrictions and actions use are computed
// from the objects themselves, so that adding an object never silently
// shifts a reference.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::examples {

class AdventureWriter {
public:
    Adventure adv;

    // Rooms are numbered from 1.
    int room(std::string name, std::string description);
    // A two-way exit; `back` may be -1 for a one-way exit.
    void link(int from, Direction there, int to, int back_direction);
    void exit(int from, Direction direction, int to, int task = 0, int task_state = 0);

    // Objects return their index in the object table.
    int fixture(std::string prefix, std::string name, std::string description, std::initializer_list<int> rooms);
    // A dynamic object of size and weight classes 0..4, lying in `room`.
    int thing(std::string prefix, std::string name, std::string description, int room, int size_class = 2,
              int weight_class = 2);
    Object& object(int index) { return adv.objects.at(static_cast<size_t>(index)); }
    void worn_by_player(int index);
    void held_by_player(int index);
    void hidden(int index);
    void inside(int index, int container);
    void on(int index, int surface);

    // Stored references to an object.
    int dynamic_number(int index) const;  // k-th dynamic object, 1-based
    int container_position(int index) const;  // 0-based among containers
    int surface_position(int index) const;    // 0-based among surfaces
    int wearable_number(int index) const;     // k-th wearable, 1-based
    int openable_position(int index) const;   // 0-based among openable objects

    // Tasks are numbered from 1; `rooms` empty means every room.
    int task(std::initializer_list<const char*> commands, std::string message,
             std::initializer_list<int> rooms = {});
    Task& task_at(int number) { return adv.tasks.at(static_cast<size_t>(number - 1)); }

    // Restrictions, phrased as an author chooses them.
    void require_held(int task, int object, std::string otherwise);
    void require_not_held(int task, int object, std::string otherwise = {});
    void require_worn(int task, int object, std::string otherwise);
    void require_in_room(int task, int object, int room, bool must_be, std::string otherwise = {});
    void require_on(int task, int object, int surface, bool must_be, std::string otherwise = {});
    void require_task(int task, int other, bool completed, std::string otherwise);
    // relation: 0 <, 1 <=, 2 =, 3 >=, 4 >, 5 <>
    void require_variable(int task, int variable, int relation, int value, std::string otherwise = {});

    // Actions.
    void move_to_room(int task, int object, int room);  // 0 hides it
    void move_onto(int task, int object, int surface);
    void move_to_player_room(int task, int object);
    void move_player(int task, int room);
    void set_open(int task, int object, bool open);
    void set_variable(int task, int variable, int value);
    void add_to_variable(int task, int variable, int amount);
    void add_score(int task, int amount);
    // 0 wins, 1 ends without winning, 2 kills the player
    void end_game(int task, int how);

    void hint(int task, std::string question, std::string subtle, std::string sledgehammer);

    // Variables are numbered from 1 as restrictions count them.
    int variable(std::string name, int value);

    // Fills the per-room lists of tasks, events and groups and the maximum
    // score; call once when everything is added.
    Adventure finish();
};

}  // namespace vortan::examples
