// The texts of each kind of record that the spell checker reads, in the
// order its editor checks them on confirmation, and every text of an
// adventure with the record it belongs to, for the check of a whole file.
#pragma once

#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan {

struct RecordText {
    std::string name;   // "long description"
    std::string* text;  // in the record, so that a correction goes there
};

std::vector<RecordText> record_texts(Room& room);            // short, long, extra, [1], [2], [3]
std::vector<RecordText> record_texts(Object& object);        // description, alternative, readable text
std::vector<RecordText> record_texts(Task& task);            // completion, additional, reversal, repeat, hints
std::vector<RecordText> record_texts(Event& event);          // start, looking, both midway texts, finish
std::vector<RecordText> record_texts(Character& character);  // descriptions, here, entering and leaving (*)
std::vector<RecordText> record_texts(Topic& topic);          // subjects, reply, alternative reply
std::vector<RecordText> introduction_texts(Adventure& adv);  // the text shown on start-up
std::vector<RecordText> winning_texts(Adventure& adv);       // the text shown on winning
std::vector<RecordText> player_texts(Adventure& adv);        // the player's descriptions
// (*) The entering and leaving texts only while the character's moves are
// shown: otherwise the editor does not offer them and the file keeps none.

// How the author knows the record: "Room \"Cellar\"", "Object \"a brass
// lamp\"", "Task \"open door\"", "Event \"Storm\"", "Character \"Bob\"".
std::string record_caption(const Room& room);
std::string record_caption(const Object& object);
std::string record_caption(const Task& task);
std::string record_caption(const Event& event);
std::string record_caption(const Character& character);
// "Character \"Bob\"" for the character named `name`, while its editor is open.
std::string character_caption(const std::string& name);

struct AdventureText {
    std::string record;  // "Room 3 \"Cellar\"": the caption with the record's number
    std::string name;
    std::string* text;
};

// Every text a player reads, record by record: the introduction and the
// winning text; the options' title and reply to commands not understood;
// the player's descriptions; then the rooms, objects, tasks (each followed
// by its restrictions' messages), events and characters (each followed by
// its topics and its walks' meeting texts) in table order, numbered from 1.
std::vector<AdventureText> adventure_texts(Adventure& adv);

}  // namespace vortan
