// A small but complete adventure in stored form, with a record of every kind
// and references of every kind between them; the tests of the editing rules
// start from it.
#pragma once

#include "model/adventure.h"

namespace vortan::test {

// Rooms 1..5: Hall, Kitchen, Cellar, Garden, Attic.
inline constexpr int kHall = 1, kKitchen = 2, kCellar = 3, kGarden = 4, kAttic = 5;

// Objects by index. The three boxes belong to every object class (dynamic,
// wearable, container, surface, openable, sit/stand-on, lie-on); between
// them lie objects of few or no classes.
inline constexpr int kStatue = 0;    // static, no class
inline constexpr int kRedBox = 1;    // every class
inline constexpr int kCoin = 2;      // dynamic only
inline constexpr int kVase = 3;      // static, no class
inline constexpr int kGreenBox = 4;  // every class
inline constexpr int kBench = 5;     // static container, surface, openable, sit and lie
inline constexpr int kBlueBox = 6;   // every class
inline constexpr int kHat = 7;       // dynamic, wearable

// Tasks 1..5 (indices 0..4), characters Alice, Bob, Carol (0..2), variables
// apples, bananas, cherries (0..2), room groups Downstairs, Cellars,
// Outside, Anywhere (0..3), events rain, thunder, sunset (0..2). Task 5,
// "open blue box", refers to objects, a room, a task and a character.
Adventure rich_adventure();

}  // namespace vortan::test
