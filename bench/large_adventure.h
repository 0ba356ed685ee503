// A large adventure for the Runner's benchmarks: 50 rooms, 1,000 objects (a
// third nested in containers), 200 variables, 30 characters and 500 tasks
// of five patterns each (some with references and stars).
#pragma once

#include <string>

#include "model/adventure.h"

namespace vortan::bench {

inline Adventure make_large_adventure() {
    Adventure adv;
    adv.rooms.resize(50);
    for (int r = 0; r < 50; ++r) adv.rooms[static_cast<size_t>(r)].long_desc = "Room " + std::to_string(r) + ".";
    for (int i = 0; i < 1000; ++i) {
        Object o;
        o.prefix = "a";
        o.name = "thing" + std::to_string(i);
        o.seen = 1;
        o.container = 1;
        o.open_state = 6;
        if (i % 3 == 2) {
            o.location = loc::kInside;
            o.parent = static_cast<i16>(i - 1);
        } else {
            o.location = static_cast<i16>(1 + i % 50);
        }
        adv.objects.push_back(o);
    }
    for (int v = 0; v < 200; ++v) adv.variables.push_back({"var" + std::to_string(v), v});
    for (int ch = 0; ch < 30; ++ch) {
        Character c;
        c.name = "Person" + std::to_string(ch);
        c.location = static_cast<i16>(1 + ch);
        adv.characters.push_back(c);
    }
    for (int t = 0; t < 500; ++t) {
        Task task;
        const std::string n = std::to_string(t);
        task.commands[0] = "polish widget" + n;
        task.commands[1] = "rub widget" + n + " with *";
        task.commands[2] = "clean widget" + n;
        task.commands[3] = t % 10 == 0 ? "twist %object% " + n : "twist knob" + n;
        task.commands[4] = t % 25 == 0 ? "ask %character% about gear" + n : "shine widget" + n;
        task.completion_msg = "Done " + n + ".";
        task.repeatable = 1;
        task.rooms.assign(50, 1);
        adv.tasks.push_back(task);
    }
    adv.player.room = 1;
    return adv;
}

}  // namespace vortan::bench
