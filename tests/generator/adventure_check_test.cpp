// The adventure check: a small sound adventure gives no finding; each of a
// table of planted faults gives exactly its own finding; what only looks
// like a fault gives none; the bundled adventures give none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "examples/example_builder.h"
#include "examples/examples.h"
#include "generator/adventure_check.h"
#include "model/taf_file.h"
#include "runner_transcript.h"

namespace vortan::test {
namespace {

using examples::AdventureWriter;

// Rooms and tasks are counted from 1 and objects from 0, so a task sits at tasks[number - 1] and a
// finding on the lamp names object kLamp + 1.
constexpr int kHall = 1, kAttic = 2;
constexpr int kLamp = 0, kBox = 1;        // object indices
constexpr int kOpenBox = 1, kRingBell = 2;  // task numbers

// Two rooms, a lamp, a box that opens, a variable; ringing the bell wins.
Adventure sound_adventure() {
    // Every planted fault starts from this build: two linked rooms, a lamp, an openable box, the
    // gold variable and two tasks, with nothing for the check to report.
    AdventureWriter w;
    w.adv.title = "Bell and Box";
    w.adv.intro_text = "You are here to ring the bell.";
    w.adv.win_text = "<b>Well rung!</b>";
    const int hall = w.room("Hall", "A plain hall with a bell. Stairs lead up.");
    // %gold% and %status_box% name a real variable and an openable object, so they count as sound.
    const int attic = w.room("Attic", "A dusty attic. You have %gold% gold; the box is %status_box%.");
    w.link(hall, kUp, attic, kDown);
    w.thing("a brass", "lamp", "A brass lamp.", hall);
    // The box is fixed in the attic and given a container flag, a capacity and an open state; the
    // lamp gets none of these, and that is why %status_lamp% is reported later.
    const int box = w.fixture("a wooden", "box", "Inside: %in_box%.", {attic});
    w.object(box).container = 1;
    w.object(box).capacity = 32;
    w.object(box).open_state = 5;
    const int gold = w.variable("gold", 0);
    // The open task ends with two actions, so an action a fault appends becomes action 3.
    const int open = w.task({"open box", "open %object%"}, "You open the box.", {attic});
    w.set_open(open, box, true);
    w.add_to_variable(open, gold, 1);
    const int ring = w.task({"ring bell", "ring *"}, "Ding!", {hall});
    // The gold restriction is the ring task's only one: the restriction-message fault edits it,
    // and it pushes appended restrictions to 2 and 3.
    w.require_variable(ring, gold, 3, 1, "You need some gold first.");
    w.add_score(ring, 1);
    // The end-game action is appended last, which is the action the no-way-to-win fault reaches
    // through actions.back().
    w.end_game(ring, 0);
    Adventure adv = w.finish();
    // These confirm that the writer numbered the tasks as the constants assume, which every fault
    // that indexes a task relies on.
    EXPECT_EQ(kOpenBox, open);
    EXPECT_EQ(kRingBell, ring);
    return adv;
}

// A room added to the finished adventure, with every per-room list grown.
int add_room(Adventure& adv, const std::string& name) {
    // Each list kept per room grows by one 0, so its size stays equal to the room count; only
    // fixed objects carry present_in. Returns the new room's number, counted from 1.
    adv.rooms.push_back(Room{});
    adv.rooms.back().short_desc = name;
    adv.rooms.back().long_desc = "Somewhere else.";
    for (Task& t : adv.tasks) t.rooms.push_back(0);
    for (Event& e : adv.events) e.rooms.push_back(0);
    for (RoomGroup& g : adv.room_groups) g.rooms.push_back(0);
    for (Object& o : adv.objects)
        if (o.is_static) o.present_in.push_back(0);
    return adv.room_count();
}

// commands fills the task's command slots from the first, so it must not hold more than the task
// has; the new task may be done in every room that exists at this point, and its number, counted
// from 1, is returned.
int add_task(Adventure& adv, std::initializer_list<const char*> commands, const std::string& message = "Done.") {
    Task& t = adv.tasks.emplace_back();
    size_t j = 0;
    for (const char* c : commands) t.commands[j++] = c;
    t.completion_msg = message;
    t.rooms.assign(static_cast<size_t>(adv.room_count()), 1);
    return static_cast<int>(adv.tasks.size());
}

// A dynamic object that starts hidden.
Object hidden_coin() {
    Object coin;
    coin.prefix = "a";
    coin.name = "coin";
    coin.location = 0;
    return coin;
}

// Adds an event of fixed length 3 that is allowed in every room; callers then change its start or
// its rooms.
Event& add_event(Adventure& adv) {
    Event& e = adv.events.emplace_back();
    e.name = "Storm";
    e.length_min = e.length_max = 3;
    e.rooms.assign(static_cast<size_t>(adv.room_count()), 1);
    return e;
}

// One describe() line per finding, used both in failure messages and to compare whole reports.
std::string lines(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings) out += describe(f) + "\n";
    return out;
}

TEST(AdventureCheck, ASoundAdventureHasNoFinding) {
    const std::vector<Finding> findings = check_adventure(sound_adventure());
    EXPECT_TRUE(findings.empty()) << lines(findings);
}

// One row of the fault table: how to plant the fault and the single finding expected, with number
// counted as the check counts that record and says matched as a substring of the message.
struct PlantedFault {
    const char* what;
    std::function<void(Adventure&)> plant;
    Severity severity;
    CheckedRecord record;
    int number;
    std::string field;
    std::string says;  // a part of the message
};

// Each fault goes into a fresh sound adventure, so faults never mix, and must yield exactly one
// finding that matches its severity, record, number, field and text.
TEST(AdventureCheck, EachPlantedFaultGivesExactlyItsFinding) {
    using R = CheckedRecord;
    const Severity E = Severity::kError, W = Severity::kWarning;
    const PlantedFault faults[] = {
        // ---- markup the Runner would mangle
        {"a \"<\" with no \">\"", [](Adventure& a) { a.room(kHall).long_desc = "A hall. 3 <4 and so on"; }, E,
         R::kRoom, kHall, "long description", "has no \">\" after it, so the Runner drops the rest of the text"},
        {"unknown tags", [](Adventure& a) { a.objects[kLamp].description = "A <blink>brass</blink> <blink>lamp."; }, E,
         R::kObject, kLamp + 1, "description", "the Runner knows no tags \"<blink>\" and \"</blink>\" and drops them"},
        {"a closing tag with nothing open",
         [](Adventure& a) { a.tasks[kOpenBox - 1].completion_msg = "You open the box.</b>"; }, E, R::kTask, kOpenBox,
         "completion message", "\"</b>\" has no \"<b>\" before it to close"},
        {"a style never closed", [](Adventure& a) { a.room(kAttic).extra_desc = "It is <i>very quiet."; }, E,
         R::kRoom, kAttic, "extra description", "\"<i>\" is never closed with \"</i>\""},
        {"a font never closed", [](Adventure& a) { a.intro_text = "<font color=red>Danger ahead."; }, E,
         R::kAdventure, 0, "introduction", "is never closed with \"</font>\", so whatever the Runner shows"},
        {"a font tag that sets nothing", [](Adventure& a) { a.intro_text = "<FONT COLOR=red>Danger</font>"; }, W,
         R::kAdventure, 0, "introduction", "changes nothing: the Runner reads only color=, size= and face="},
        {"a \"<\" in a restriction message",
         [](Adventure& a) { a.tasks[kRingBell - 1].restrictions[0].message = "Gold < 1"; }, E, R::kTask,
         kRingBell, "restriction 1 message", "has no \">\" after it"},
        {"a tag a language resource puts in and no one closes",
         [](Adventure& a) {
             // The language resource swaps [em] for <i>, so the unclosed tag appears only after
             // the swap; the finding shows that resources are applied before tags are read.
             a.language_resources.push_back({"[em]", "<i>"});
             a.room(kHall).long_desc = "A [em]plain hall.";
         },
         E, R::kRoom, kHall, "long description", "\"<i>\" is never closed"},
        // ---- references shown as written
        {"a reference a language resource puts in",
         [](Adventure& a) {
             // The unknown %gld% likewise exists only after the resource turns [gold] into it.
             a.language_resources.push_back({"[gold]", "%gld%"});
             a.room(kHall).long_desc = "You have [gold] gold.";
         },
         E, R::kRoom, kHall, "long description", "\"%gld%\" is neither a reference"},
        {"a misspelt reference", [](Adventure& a) { a.tasks[kRingBell - 1].completion_msg = "Ding, %playr%!"; }, E,
         R::kTask, kRingBell, "completion message", "\"%playr%\" is neither a reference the Runner knows nor a variable"},
        {"a reference in the wrong case", [](Adventure& a) { a.win_text = "You scored %Score%."; }, E, R::kAdventure,
         0, "winning text", "\"%Score%\""},
        {"a contents reference to no object", [](Adventure& a) { a.objects[kBox].description = "Inside: %in_boxx%."; },
         E, R::kObject, kBox + 1, "description", "\"%in_boxx%\" names no object"},
        {"a status reference to an object that cannot open",
         [](Adventure& a) { a.room(kHall).long_desc = "The lamp is %status_lamp%."; }, E, R::kRoom, kHall,
         "long description", "names an object that cannot be opened or closed"},
        // ---- references to records that do not exist
        {"an exit to a room that is not there", [](Adventure& a) { a.room(kHall).exits[kNorth].dest = 9; }, E,
         R::kRoom, kHall, "North exit destination", "9 names no room or room group"},
        // ---- rooms no one reaches, objects no one sees
        {"a room nothing leads to", [](Adventure& a) { add_room(a, "Dusty Cellar"); }, E, R::kRoom, 3, "",
         "no exit, task or event leads here"},
        {"a hidden object nothing moves",
         [](Adventure& a) {
             // The coin becomes object 3, after the lamp and the box.
             a.objects.push_back(hidden_coin());
         },
         E, R::kObject, 3, "location", "it starts hidden and no task or event ever moves it"},
        {"a fixed object in no room",
         [](Adventure& a) {
             Object statue;
             statue.prefix = "a";
             statue.name = "statue";
             statue.is_static = 1;
             statue.present_in.assign(3, 0);
             a.objects.push_back(statue);
         },
         E, R::kObject, 3, "location", "it is in no room and no event ever puts it in one"},
        // ---- tasks no one can complete
        {"a task without a command", [](Adventure& a) { add_task(a, {}); }, E, R::kTask, 3, "commands",
         "it has no command"},
        {"a task only the world could run, which nothing runs", [](Adventure& a) { add_task(a, {"#thunder"}); }, E,
         R::kTask, 3, "commands", "its commands all begin with \"#\""},
        {"a task whose only command has a reference nothing fills",
         [](Adventure& a) { add_task(a, {"polish %objet%"}); }, E, R::kTask, 3, "commands",
         "no command a player could type matches it: in \"polish %objet%\", \"%objet%\" is not filled in"},
        {"a task whose only command holds a \"<\"", [](Adventure& a) { add_task(a, {"go <secret>"}); }, E, R::kTask,
         3, "commands", "it holds a \"<\", which typed commands never do"},
        {"one dead command beside good ones",
         [](Adventure& a) { a.tasks[kOpenBox - 1].commands[2] = "open %score%"; }, E, R::kTask, kOpenBox,
         "command 3", "\"open %score%\" can never match"},
        {"a dead reverse command",
         [](Adventure& a) {
             Task& t = a.tasks[kOpenBox - 1];
             t.reversible = 1;
             t.reverse_commands[0] = "close box";
             // Only the second reverse command is dead, so the finding names reverse command 2.
             t.reverse_commands[1] = "close %number%";
         },
         E, R::kTask, kOpenBox, "reverse command 2", "\"%number%\" is not filled in from commands"},
        {"a task in no room",
         [](Adventure& a) { a.tasks[kOpenBox - 1].rooms.assign(2, 0); }, E, R::kTask, kOpenBox, "rooms",
         "it may be done in no room"},
        // ---- events that never start
        {"an event waiting for no task",
         [](Adventure& a) {
             Event& e = add_event(a);
             // Start type 3 with no start task set is what the finding calls choosing no task.
             e.start_type = 3;
         },
         E, R::kEvent, 1, "start", "no task is chosen, so it never starts"},
        {"an event whose texts no room shows",
         [](Adventure& a) {
             Event& e = add_event(a);
             e.start_text = "Thunder rolls.";
             // An event with texts but no room gives a warning, not an error.
             e.rooms.assign(2, 0);
         },
         W, R::kEvent, 1, "rooms", "its texts are shown only to a player in one of its rooms, and it has none"},
        // ---- warnings about the game as a whole
        {"no way to win", [](Adventure& a) { a.tasks[kRingBell - 1].actions.back().subject = 1; }, W, R::kAdventure,
         0, "winning", "no task or event can ever end the game with a win"},
        {"a maximum score the tasks cannot give", [](Adventure& a) { a.max_score = 5; }, W, R::kAdventure, 0,
         "maximum score", "the maximum score is 5, but the tasks' change-score actions give 1 in all"},
        {"two variables of one name", [](Adventure& a) { a.variables.push_back(Variable{"gold", 7}); }, W,
         R::kVariable, 2, "", "variable 1 has the same name"},
        {"an exit to an empty room group",
         [](Adventure& a) {
             a.room_groups.push_back(RoomGroup{"Nowhere", std::vector<u8>(2, 0)});
             // room_count + 1 is the first room group, here Nowhere, which holds no room.
             a.room(kHall).exits[kWest].dest = static_cast<i16>(a.room_count() + 1);
         },
         W, R::kRoom, kHall, "West exit", "it leads to the room group \"Nowhere\", which holds no room"},
        {"a move to an empty room group",
         [](Adventure& a) {
             a.room_groups.push_back(RoomGroup{"Nowhere", std::vector<u8>(2, 0)});
             // The open task already has two actions, so this one is action 3 in the finding.
             a.tasks[kOpenBox - 1].actions.push_back(Action{1, 0, 1, 0, 0, ""});
         },
         W, R::kTask, kOpenBox, "action 3", "it moves to a room of the group \"Nowhere\", which holds no room"},
        // ---- restrictions that can never all pass
        {"a task that must be both done and not done",
         [](Adventure& a) {
             auto& list = a.tasks[kRingBell - 1].restrictions;
             // The ring task already has its gold restriction, so these two become restrictions 2
             // and 3.
             list.push_back(Restriction{2, kOpenBox, 0, 0, ""});
             list.push_back(Restriction{2, kOpenBox, 1, 0, ""});
         },
         W, R::kTask, kRingBell, "restrictions 2 and 3", "a task cannot be both completed and not completed"},
        {"ANY object must NOT be",
         [](Adventure& a) { a.tasks[kOpenBox - 1].restrictions.push_back(Restriction{0, 1, 7, 0, ""}); }, W,
         R::kTask, kOpenBox, "restriction 1", "\"ANY object\" with \"must NOT be\" always fails"},
        {"a task that needs itself",
         [](Adventure& a) { a.tasks[kOpenBox - 1].restrictions.push_back(Restriction{2, kOpenBox, 0, 0, ""}); }, W,
         R::kTask, kOpenBox, "restriction 1", "it requires the task itself to be completed already"},
        {"a player of the wrong gender",
         [](Adventure& a) { a.tasks[kOpenBox - 1].restrictions.push_back(Restriction{3, 0, 7, 1, ""}); }, W,
         R::kTask, kOpenBox, "restriction 1", "the player is always male"},
        {"an object in two rooms at once",
         [](Adventure& a) {
             auto& list = a.tasks[kOpenBox - 1].restrictions;
             // The open task had no restriction, so the pair is restrictions 1 and 2; the two
             // differ only in the last number, kHall against kAttic.
             list.push_back(Restriction{0, 3, 0, kHall, ""});
             list.push_back(Restriction{0, 3, 0, kAttic, ""});
         },
         W, R::kTask, kOpenBox, "restrictions 1 and 2", "an object cannot be in two places at once"},
        {"a variable above 5 and below 3",
         [](Adventure& a) {
             auto& list = a.tasks[kOpenBox - 1].restrictions;
             // No value of variable 1 passes both restrictions, and the finding names the
             // restrictions field as a whole rather than a single number.
             list.push_back(Restriction{4, 1, 0, 3, ""});
             list.push_back(Restriction{4, 1, 4, 5, ""});
         },
         W, R::kTask, kOpenBox, "restrictions", "no value of variable 1 passes all its restrictions"},
    };
    for (const PlantedFault& fault : faults) {
        // Labels every failure below with the fault's name.
        SCOPED_TRACE(fault.what);
        Adventure adv = sound_adventure();
        fault.plant(adv);
        const std::vector<Finding> findings = check_adventure(adv);
        // The ASSERT ends the whole test at the first fault whose count differs, so findings[0] is
        // read only when there is exactly one finding.
        ASSERT_EQ(findings.size(), 1u) << lines(findings);
        const Finding& f = findings[0];
        EXPECT_EQ(f.severity, fault.severity) << describe(f);
        EXPECT_EQ(f.record, fault.record) << describe(f);
        EXPECT_EQ(f.number, fault.number) << describe(f);
        EXPECT_EQ(f.field, fault.field) << describe(f);
        EXPECT_NE(f.message.find(fault.says), std::string::npos) << describe(f);
    }
}

// Each change is made to a fresh sound adventure and must give no finding at all.
TEST(AdventureCheck, WhatOnlyLooksLikeAFaultGivesNoFinding) {
    const std::pair<const char*, std::function<void(Adventure&)>> cases[] = {
        {"percent signs that are not references",
         [](Adventure& a) { a.room(kHall).long_desc = "Prices: 50% off, 20% more; 100%/200% sure."; }},
        {"an escaped \"<\" and a \">\" on its own",
         [](Adventure& a) { a.room(kHall).long_desc = "1 &lt; 2 and 3 > 2."; }},
        {"every tag the Runner knows, balanced",
         [](Adventure& a) {
             // Tags in mixed case, both spellings of centre and colour, and waits with or without
             // a number are all accepted when balanced.
             a.intro_text = "<center><font color=\"red\" size=+2 face=Arial>Title</font></center><br><cls>"
                            "<I>x</I><b>y</B><u>z</u><c>typed</c><right>r</right><waitkey><wait 1.5>"
                            "<centre>c</centre><font colour=blue>b</font>";
         }},
        {"a style closed by the alignment's other closer", [](Adventure& a) { a.intro_text = "<right>x</center>"; }},
        {"references to the object by its seen name and to a variable in words",
         [](Adventure& a) {
             // The box may be named by its prefix and name together or by its name alone, and a
             // variable's %t_ form is accepted.
             a.room(kAttic).long_desc = "%in_a wooden box% %on_box% %onin_box% %t_gold% %t_number% %theobject%";
         }},
        {"a reference a language resource rewords",
         [](Adventure& a) {
             a.language_resources.push_back({"%weather%", "rainy"});
             a.room(kHall).long_desc = "It is %weather%.";
         }},
        {"a room only shown by a task",
         [](Adventure& a) {
             const int view = add_room(a, "View from the window");
             // A room that a task only shows, with no exit to it, still counts as reached.
             a.tasks[kOpenBox - 1].show_room = static_cast<i16>(view);
         }},
        {"a room only a task moves the player to",
         [](Adventure& a) {
             add_room(a, "Roof");
             // The target 2 is one less than the Roof's room number 3.
             a.tasks[kOpenBox - 1].actions.push_back(Action{1, 0, 0, 2, 0, ""});  // to room target + 1
         }},
        {"a room behind an exit guarded by a task",
         [](Adventure& a) {
             const int roof = add_room(a, "Roof");
             // An exit gated by a task still counts as a way in.
             a.room(kAttic).exits[kUp] = Exit{static_cast<i16>(roof), kOpenBox, 0};
         }},
        {"a room reached by following a character who walks there",
         [](Adventure& a) {
             const int den = add_room(a, "Den");
             Character fox;
             fox.name = "Fox";
             fox.location = kHall;
             // The fox's walk and the action added to the open task together must leave the den
             // unreported.
             fox.walks.push_back(Walk{0, 1, 0, 0, 0, 0, "", {WalkStep{static_cast<i16>(den + 1), 2}}});
             a.characters.push_back(fox);
             a.tasks[kOpenBox - 1].actions.push_back(Action{1, 0, 2, 0, 0, ""});
         }},
        {"a hidden object an event brings out",
         [](Adventure& a) {
             a.objects.push_back(hidden_coin());
             Event& e = add_event(a);
             // The event moves object 3, the coin, so its hidden start is no longer a finding.
             e.move_object[0] = 3;
             e.move_dest[0] = 2;
         }},
        {"a task the world runs by a command no one types",
         [](Adventure& a) {
             // The #thunder task is finished by an event and the <bite> task is the fox's kill
             // task, so neither needs a command a player can type.
             const int thunder = add_task(a, {"#thunder"});
             add_event(a).finish_task = static_cast<i16>(thunder);
             const int bite = add_task(a, {"<bite>"});
             Character fox;
             fox.name = "Fox";
             fox.location = kHall;
             fox.kill_task = static_cast<i16>(bite);
             a.characters.push_back(fox);
         }},
        {"a task that answers after any built-in reply", [](Adventure& a) { add_task(a, {"&&"}); }},
        {"a restriction on the referenced number alone",
         [](Adventure& a) {
             auto& list = a.tasks[kOpenBox - 1].restrictions;
             // Restrictions with subject 0 are on the referenced number, so they are not weighed
             // against variable 1's restriction.
             list.push_back(Restriction{4, 0, 3, 2, ""});
             list.push_back(Restriction{4, 0, 1, 2, ""});
             list.push_back(Restriction{4, 1, 5, 9, ""});
         }},
        {"a player asked for a gender at the start",
         [](Adventure& a) {
             // With the player's gender set to 2, the case the label calls asking at the start,
             // the gender restriction is no longer reported as impossible.
             a.player.gender = 2;
             a.tasks[kOpenBox - 1].restrictions.push_back(Restriction{3, 0, 7, 1, ""});
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        Adventure adv = sound_adventure();
        change(adv);
        const std::vector<Finding> findings = check_adventure(adv);
        EXPECT_TRUE(findings.empty()) << lines(findings);
    }
}

// The check reads texts and commands by the rules the Runner plays by: what
// it reports, the Runner really does.
TEST(AdventureCheck, TheRunnerPlaysTheFaultsAsTheFindingsSay) {
    // Builds an adventure with several planted faults, checks the exact report, then saves it and
    // plays it in the Runner to see each fault behave as reported.
    Adventure adv = sound_adventure();
    // Makes the opening text include the Hall's description, so the dropped tail can be looked for
    // in played.start.
    adv.show_first_room = 1;
    adv.room(kHall).long_desc = "A hall with a bell. 3 <4 and so on";
    adv.objects[kLamp].description = "A <blink>brass</blink> lamp, %status_lamp%.";
    // Without the gold restriction, ringing succeeds and shows the completion message with %playr%
    // left in it.
    adv.tasks[kRingBell - 1].restrictions.clear();
    adv.tasks[kRingBell - 1].completion_msg = "Ding, %playr%!";
    // The tasks added here are numbered 3, 4 and 5, matching the report.
    add_task(adv, {"go <secret>"}, "Secret!");
    add_task(adv, {"polish %objet%"}, "Polished!");
    add_task(adv, {"#thunder"}, "Thunder!");
    std::string expected;
    // The report is ordered by record: the room first, then the object's two findings, then the
    // tasks by number.
    for (const Finding& f : check_adventure(adv)) expected += describe(f) + "\n";
    EXPECT_EQ(expected,
              "error: room 1 \"Hall\" (long description): the \"<\" in \"<4 and so on\" has no \">\" after it, "
              "so the Runner drops the rest of the text (write &lt; to show a \"<\")\n"
              "error: object 1 \"a brass lamp\" (description): \"%status_lamp%\" names an object that cannot be "
              "opened or closed, so the Runner shows it as written\n"
              "error: object 1 \"a brass lamp\" (description): the Runner knows no tags \"<blink>\" and \"</blink>\" "
              "and drops them\n"
              "error: task 2 \"ring bell\" (completion message): \"%playr%\" is neither a reference the Runner "
              "knows nor a variable, so it is shown as written\n"
              "error: task 3 \"go <secret>\" (commands): no command a player could type matches it: in "
              "\"go <secret>\", it holds a \"<\", which typed commands never do\n"
              "error: task 4 \"polish %objet%\" (commands): no command a player could type matches it: in "
              "\"polish %objet%\", \"%objet%\" is not filled in from commands (only %object%, %character%, "
              "%number%, %t_number% and variables are)\n"
              "error: task 5 \"#thunder\" (commands): its commands all begin with \"#\", which the Runner removes "
              "from what the player types, and no event or character runs it\n");

    // The process id keeps runs going at the same time from writing the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vortan_check_" + std::to_string(::getpid()) + ".taf");
    ASSERT_TRUE(save_adventure(file.string(), adv, "        ").ok);
    const RunnerTranscript played =
        play_in_runner(file.string(), {"x lamp", "go <secret>", "polish %objet%", "#thunder", "ring bell"});
    // Removed before any ASSERT, so a failed load does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(played.loaded);
    // Everything before the stray "<" is shown, and the rest of the description is dropped.
    EXPECT_NE(played.start.find("A hall with a bell. 3 "), std::string::npos) << played.start;
    EXPECT_EQ(played.start.find("and so on"), std::string::npos) << played.start;
    ASSERT_EQ(played.replies.size(), 5u);
    EXPECT_NE(played.replies[0].find("A brass lamp, %status_lamp%."), std::string::npos) << played.replies[0];
    // Typed exactly as written, the three commands reach none of their tasks.
    EXPECT_EQ(played.replies[1].find("Secret!"), std::string::npos) << played.replies[1];
    EXPECT_EQ(played.replies[2].find("Polished!"), std::string::npos) << played.replies[2];
    EXPECT_EQ(played.replies[3].find("Thunder!"), std::string::npos) << played.replies[3];
    // The unknown reference reaches the player exactly as written.
    EXPECT_NE(played.replies[4].find("Ding, %playr%!"), std::string::npos) << played.replies[4];
}

// A task with no command can never be done, so an event waiting for it gets its own finding beside
// the task's.
TEST(AdventureCheck, AnEventWaitingForATaskThatCanNeverBeDoneSaysSoToo) {
    Adventure adv = sound_adventure();
    const int never = add_task(adv, {});
    Event& e = add_event(adv);
    e.start_type = 3;
    // add_task returned 3, so the event waits on task 3.
    e.start_task = static_cast<i16>(never);
    const std::vector<Finding> findings = check_adventure(adv);
    ASSERT_EQ(findings.size(), 2u) << lines(findings);
    EXPECT_EQ(describe(findings[0]), "error: task 3 (commands): it has no command, so it can never be completed");
    EXPECT_EQ(describe(findings[1]),
              "error: event 1 \"Storm\" (start): it starts when task 3 is completed, which can never happen, so it "
              "never starts");
}

TEST(AdventureCheck, TheOnlyWinningTaskThatCanNeverBeDoneLeavesNoWayToWin) {
    Adventure adv = sound_adventure();
    // With the ring task allowed in no room nothing can win, and the task's own finding follows
    // the adventure-wide one.
    adv.tasks[kRingBell - 1].rooms.assign(2, 0);
    const std::vector<Finding> findings = check_adventure(adv);
    ASSERT_EQ(findings.size(), 2u) << lines(findings);
    EXPECT_EQ(describe(findings[0]),
              "warning: adventure (winning): every task that wins the game can never be completed, so no game "
              "can be won");
    EXPECT_EQ(findings[1].record, CheckedRecord::kTask);
}

// Four faults in different records come back ordered adventure, room, room, task, each named by
// number and title; a single unknown tag is worded in the singular.
TEST(AdventureCheck, FindingsAreListedByRecordWithTheirNames) {
    Adventure adv = sound_adventure();
    add_room(adv, "Dusty Attic");
    adv.max_score = 3;
    adv.tasks[kOpenBox - 1].completion_msg = "<blink>";
    adv.room(kHall).long_desc = "%nothing%";
    const std::vector<Finding> findings = check_adventure(adv);
    ASSERT_EQ(findings.size(), 4u) << lines(findings);
    EXPECT_EQ(lines(findings),
              "warning: adventure (maximum score): the maximum score is 3, but the tasks' change-score actions "
              "give 1 in all\n"
              "error: room 1 \"Hall\" (long description): \"%nothing%\" is neither a reference the Runner knows nor "
              "a variable, so it is shown as written\n"
              "error: room 3 \"Dusty Attic\": no exit, task or event leads here\n"
              "error: task 1 \"open box\" (completion message): the Runner knows no tag \"<blink>\" and drops it\n");
    // has_errors is true when any finding is an error, and the warning alone is not one.
    EXPECT_TRUE(has_errors(findings));
    EXPECT_FALSE(has_errors({findings[0]}));
}

// The bundled builders themselves must pass the check with nothing to report.
TEST(AdventureCheck, TheBundledAdventuresHaveNoFinding) {
    for (const Adventure& adv : {examples::showcase(), examples::cloak_of_darkness()}) {
        SCOPED_TRACE(adv.title);
        const std::vector<Finding> findings = check_adventure(adv);
        EXPECT_TRUE(findings.empty()) << lines(findings);
    }
}

TEST(AdventureCheck, AnEmptyAdventureAndBrokenNumbersDoNotTripTheCheck) {
    Adventure empty;
    // A negative start room on an otherwise empty adventure must not stop the check from
    // finishing.
    empty.start_room = -1;
    const std::vector<Finding> none = check_adventure(empty);
    ASSERT_EQ(none.size(), 1u) << lines(none);  // nothing wins it
    EXPECT_EQ(none[0].field, "winning");

    // Numbers far outside every table: listed as broken references, and
    // no other check reads past a table's end.
    Adventure adv = sound_adventure();
    // Each value below lies far past its table: start room, exit, actions, a restriction, the
    // event's start task and moved object; the task's and the event's room lists are also emptied.
    adv.start_room = 400;
    adv.room(kHall).exits[kSouth].dest = 30000;
    adv.tasks[0].rooms.clear();
    adv.tasks[0].actions.push_back(Action{1, 0, 2, 77, 0, ""});
    adv.tasks[0].actions.push_back(Action{0, 99, 1, 55, 0, ""});
    adv.tasks[0].restrictions.push_back(Restriction{2, 500, 0, 0, ""});
    Event& e = add_event(adv);
    e.start_type = 3;
    e.start_task = 900;
    e.move_object[1] = 4000;
    e.rooms.clear();
    const std::vector<Finding> findings = check_adventure(adv);
    EXPECT_TRUE(has_errors(findings));
    // Only one broken reference has to be reported; the rest of the test is that the check
    // finishes at all.
    EXPECT_NE(lines(findings).find("names no"), std::string::npos) << lines(findings);
}

}  // namespace
}  // namespace vortan::test
