// A minimal adventure of an older version with two plain rooms, into which
// a test puts the one section it is about.
#pragma once

#include <string>
#include <vector>

#include "model/legacy_file_text.h"

namespace vortan::test {

struct MiniAdventure {
    int version = 380;
    int winning_task = -1;       // before 3.80
    long long carry = 7;
    std::string intro = "Hello";
    std::string objects = "0\r\n";  // the object section, count included
    std::string tasks = "0\r\n";
    std::string events = "0\r\n";   // from 3.10
    std::string after_signature;    // lines after the end

    std::string body() const {
        const int v = version;
        OldFileText f;
        f.m(intro).n(0).m("The end.");
        if (v < 380) f.n(winning_task);
        f.t("Mini").t("Tester").n(carry).t("What?");
        if (v >= 350) f.ns({1, 0});
        if (v >= 360) f.n(3);
        f.n(2);
        for (const char* name : {"Room one", "Room two"}) {
            f.t(name);
            if (v >= 350) f.t("Plain.");
            f.t("");
            for (int d = 0; d < 8; ++d) {
                if (v < 322) f.ns({0, 0, 0});
                else f.n(0);
            }
            f.t("").n(0);
            if (v < 330) f.n(0);
            else f.t("").n(0);
            f.n(0).t("");
            if (v >= 324) f.n(0);
        }
        std::string text = f.bytes() + objects + tasks;
        OldFileText tail;
        if (v >= 330) tail.n(0);  // characters
        if (v >= 360) tail.n(0);  // room groups
        if (v >= 331 && v < 380) tail.blanks(17);
        if (v >= 380) tail.n(0);
        if (v >= 323) tail.t("    Tarn    ");
        if (v >= 310) text += events;
        return text + tail.bytes() + after_signature;
    }
};

// One dynamic object of the 3.70 and 3.80 layouts.
inline std::string object_370(const std::string& name, int location, int container_value, int wearable,
                              int parent = 0, int open_state = 0) {
    OldFileText f;
    f.t("a").t(name).t("").n(0).t("").n(location).n(0).n(0).t("");
    f.n(container_value).n(0).n(wearable).n(0).n(parent);
    f.n(open_state).n(0).n(0).n(0).n(0);
    return f.bytes();
}

// One static object of the 3.70 and 3.80 layouts, present in room 1.
inline std::string static_object_370(const std::string& name, int container_value = 0) {
    OldFileText f;
    f.t("the").t(name).t("").n(1).t("").n(0).n(0).n(0).t("");
    f.n(1).n(1);  // presence: room 1 only
    f.n(container_value).n(0);
    f.n(0).n(0).n(0);
    return f.bytes();
}

}  // namespace vortan::test

namespace vortan::test {

// One task of the layouts from 3.50 to 3.80 with everything empty except
// what a test sets.
struct OldTaskSpec {
    struct Slot {
        int object, dest, type;
    };
    std::vector<Slot> moves;  // up to six
    int score = 0;
    int wear1 = 0, wear2 = 0;
    int a = 0, d = 0, room = 0;
    int task = 0, task_state = 0;
    int player_choice = 0, player_value = 0;
    int kills = 0, must_hold = 0;
    int state_object = 0, state_kind = 0, state_value = 0;
    int wins = 0;

    std::string lines(int v) const {
        OldFileText f;
        f.n(0).t("go").t("Done.").t("").t("").t("").n(0).n(0);
        f.n(score).n(static_cast<long long>(moves.size()));
        for (int i = 0; i < 6; ++i) {
            const Slot s = i < static_cast<int>(moves.size()) ? moves[static_cast<size_t>(i)] : Slot{0, 0, 0};
            f.n(s.object).n(s.dest);
            if (v >= 380) f.n(s.type);
        }
        f.n(0).n(-1);  // not reversible, no reverse commands
        f.ns({wear1, wear2, a, 0, 0, d, task, task_state}).t("M0").t("M1").t("M2");
        f.t("M3").ns({player_choice, player_value}).t("M4").n(room);
        f.n(3);  // every room
        f.n(kills).n(must_hold);
        f.t("");
        if (v < 370) f.t("").t("");
        if (v >= 370) {
            f.n(state_object);
            if (state_object > 0) f.ns({state_kind, state_value}).t("M5");
        }
        if (v >= 380) f.n(wins);
        return f.bytes();
    }
};

}  // namespace vortan::test
