// The debugger's rules: access, what each page shows, and what a change
// does to the running game.
#include <gtest/gtest.h>

#include "adventure_builder.h"
#include "engine_harness.h"
#include "runner/tools/debugger_model.h"

namespace vortan::testing {
namespace {

// A hall and a <b>cellar</b>; a chest (openable) on the floor, a coin inside
// it, a ring held, a hat worn, a statue fixed; a guard with a sword; a task
// "pull lever" (not repeatable), an event and a variable.
struct Castle {
    AdventureBuilder b;
    int hall = b.room("Hall", "A hall.");
    // The room name carries markup, and the chooser test below expects "The cellar", so markup is
    // stripped from names shown in the debugger.
    int cellar = b.room("The <b>cellar</b>", "A cellar.");
    int chest = b.object("a wooden", "chest", 1);
    // The 0 names the first object built, the chest, as the location test's "Inside a wooden
    // chest" shows; the sword and cloak likewise give 0 for the first character, the guard.
    int coin = b.object("a", "coin", loc::kInside, 0);
    int ring = b.object("a", "ring", loc::kHeld);
    int hat = b.object("a", "hat", loc::kWorn);
    int statue = b.fixture("a", "statue", {1});
    // Room numbers given to the builder start at 1: the chest at 1 reads "Hall" and the tray at 2
    // reads "The cellar".
    int guard = b.character("Guard", 2);
    int sword = b.object("a", "sword", loc::kCharHeld, 0);
    int cloak = b.object("a", "cloak", loc::kCharWorn, 0);
    int tray = b.object("a", "tray", 2);
    int cup = b.object("a", "cup", loc::kOn, tray);
    int lost = b.object("a", "key", loc::kHidden);
    int lever = b.task("pull lever");
    Castle() {
        // Per the tests, this state shows as status choice 1 (closed), and applying choice 0
        // writes 6.
        b.object_at(chest).open_state = 5;
        b.object_at(chest).container = 1;
        b.object_at(tray).surface = 1;
        b.task_at(lever).completion_msg = "Clunk.";
        b.event("Storm", "", {1});
        b.variable("gold", 7);
        b.adv.not_understood = "Eh?";
    }
};

// Reads through the engine, so each page shows the running game's current values, not the
// adventure as built.
std::vector<DebugField> fields(Game& game, DebugPage page, int item) {
    return debug_fields(game.engine, page, item);
}

// Whether a password is needed depends on the signature alone; acceptance also checks case, allows
// trailing blanks up to eight letters, and takes the master password only when it is set and not
// blank.
TEST(DebuggerAccess, PasswordsAndTheMasterPassword) {
    // One adventure is reused; each case only replaces its signature.
    Adventure adv;
    struct Case { const char* signature; const char* typed; const char* master; bool needs; bool opens; };
    const Case cases[] = {
        {"", "", "", false, true},                          // saved without a password
        {"    Tarn    ", "anything", "", false, true},
        {"secrTarnet  ", "secret", "", true, true},         // padded to eight before folding
        {"secrTarnet  ", "secret  ", "", true, true},
        {"secrTarnet  ", "Secret", "", true, false},        // letters keep their case
        {"secrTarnet  ", "wrong", "", true, false},
        {"secrTarnet  ", "", "", true, false},
        {"abc Tarn    ", "abc", "", true, true},           // three letters and five blanks
        {"secrTarnet  ", "opensesa", "opensesa", true, true},
        {"secrTarnet  ", "opensesa", "", true, false},      // no master password set
        {"secrTarnet  ", "", "        ", true, false},      // a blank master password is none
    };
    for (const Case& c : cases) {
        adv.signature = c.signature;
        EXPECT_EQ(debugger_needs_password(adv), c.needs) << c.signature;
        EXPECT_EQ(debugger_password_accepted(adv, c.typed, c.master), c.opens)
            << c.signature << " / " << c.typed << " / " << c.master;
    }
}

TEST(DebuggerPages, ChoosersListEveryRecord) {
    Castle castle;
    Game game(castle.b.build());
    game.open();
    const Adventure& adv = game.engine.adv;
    EXPECT_EQ(debug_choices(adv, DebugPage::kRooms), (std::vector<std::string>{"Hall", "The cellar"}));
    EXPECT_EQ(debug_choices(adv, DebugPage::kObjects).front(), "a wooden chest");
    // One entry per object, in record order.
    EXPECT_EQ(debug_choices(adv, DebugPage::kObjects).size(), adv.objects.size());
    EXPECT_EQ(debug_choices(adv, DebugPage::kTasks), (std::vector<std::string>{"pull lever"}));
    EXPECT_EQ(debug_choices(adv, DebugPage::kEvents), (std::vector<std::string>{"Storm"}));
    EXPECT_EQ(debug_choices(adv, DebugPage::kCharacters), (std::vector<std::string>{"Guard"}));
    EXPECT_EQ(debug_choices(adv, DebugPage::kVariables), (std::vector<std::string>{"gold"}));
    EXPECT_TRUE(debug_choices(adv, DebugPage::kPlayer).empty());
    // Every page, including those without a chooser, must have a caption.
    for (int page = 0; page < kDebugPageCount; ++page) EXPECT_STRNE(debug_page_caption(DebugPage(page)), "");
}

TEST(DebuggerPages, ObjectLocationsInWords) {
    Castle c;
    Game game(c.b.build());
    game.open();
    const std::pair<int, const char*> cases[] = {
        {c.chest, "Hall"},           {c.coin, "Inside a wooden chest"}, {c.ring, "Held by player"},
        {c.hat, "Worn by player"},   {c.statue, "N/A"},                 {c.sword, "Held by Guard"},
        {c.cloak, "Worn by Guard"},  {c.tray, "The cellar"},            {c.cup, "On a tray"},
        {c.lost, "Hidden"},
    };
    for (const auto& [ob, text] : cases) EXPECT_EQ(debug_object_location(game.engine.adv, ob), text) << ob;
}

TEST(DebuggerPages, FieldsShowTheGame) {
    Castle c;
    c.b.character_at(c.guard).location = kCharDead;
    Game game(c.b.build());
    game.open();
    auto labels = [](const std::vector<DebugField>& f) {
        std::vector<std::string> out;
        for (const DebugField& each : f) out.push_back(each.label);
        return out;
    };
    std::vector<DebugField> chest = fields(game, DebugPage::kObjects, c.chest);
    EXPECT_EQ(labels(chest), (std::vector<std::string>{"Location:", "Seen:", "Status:"}));
    EXPECT_EQ(chest[2].kind, FieldKind::kChoice);
    EXPECT_EQ(chest[2].choice, 1);  // closed
    // An object that cannot be opened has no status to choose, so the field is read-only text.
    EXPECT_EQ(fields(game, DebugPage::kObjects, c.ring)[2].text, "N/A");
    EXPECT_EQ(fields(game, DebugPage::kObjects, c.ring)[2].kind, FieldKind::kReadOnly);

    // A dead character shows as hidden.
    std::vector<DebugField> guard = fields(game, DebugPage::kCharacters, 0);
    // "Hidden" comes first and the rooms follow in order, so the dead guard maps to choice 0.
    EXPECT_EQ(guard[0].options, (std::vector<std::string>{"Hidden", "Hall", "The cellar"}));
    EXPECT_EQ(guard[0].choice, 0);

    std::vector<DebugField> player = fields(game, DebugPage::kPlayer, 0);
    EXPECT_EQ(labels(player), (std::vector<std::string>{"Name:", "Location:", "Size:", "Max:", "Weight:", "Max:"}));
    // The player's options have no "Hidden" entry, so choice 0 is the first room.
    EXPECT_EQ(player[1].choice, 0);  // the hall

    EXPECT_EQ(fields(game, DebugPage::kVariables, 0)[0].text, "7");
    // The event's state field offers five options, choices 0 to 4.
    EXPECT_EQ(fields(game, DebugPage::kEvents, 0)[0].options.size(), 5u);
    // An item index past the end, or negative, yields no fields rather than failing.
    EXPECT_TRUE(fields(game, DebugPage::kVariables, 5).empty());
    EXPECT_TRUE(fields(game, DebugPage::kRooms, -1).empty());
}

// Working out "Completeable" runs the task's checks, so the test plants half-built turn state and
// requires it to be untouched afterwards.
TEST(DebuggerPages, CompleteableProbesTheTaskWithoutDisturbingTheTurn) {
    Castle c;
    Game game(c.b.build());
    game.open();
    game.engine.turn.reply_text = "half a reply";
    game.engine.turn.referenced_object = 3;
    // Field 2 reads "Yes" while the task is not done; once done, a task that is not repeatable
    // reads "No".
    EXPECT_EQ(fields(game, DebugPage::kTasks, 0)[2].text, "Yes");
    EXPECT_EQ(game.engine.turn.reply_text, "half a reply");
    EXPECT_EQ(game.engine.turn.referenced_object, 3);
    game.engine.adv.tasks[0].done = 1;  // done and not repeatable
    EXPECT_EQ(fields(game, DebugPage::kTasks, 0)[2].text, "No");
    EXPECT_EQ(game.engine.turn.reply_text, "half a reply");
}

TEST(DebuggerEdits, ChangesReachTheGame) {
    Castle c;
    Game game(c.b.build());
    game.open();
    Engine& e = game.engine;
    Adventure& adv = e.adv;
    EXPECT_TRUE(debug_apply(e, DebugPage::kRooms, 1, 0, 0, ""));
    EXPECT_EQ(adv.rooms[1].visited, 1);
    // Choice 0 on the status field opens the chest: open_state goes from 5 to 6.
    EXPECT_TRUE(debug_apply(e, DebugPage::kObjects, c.chest, 2, 0, ""));
    EXPECT_EQ(adv.objects[static_cast<size_t>(c.chest)].open_state, 6);
    EXPECT_FALSE(debug_apply(e, DebugPage::kObjects, c.ring, 2, 0, ""));  // cannot be opened
    EXPECT_EQ(adv.objects[static_cast<size_t>(c.ring)].open_state, 0);
    // Field 0, the location, is shown only, so applying to it fails.
    EXPECT_FALSE(debug_apply(e, DebugPage::kObjects, c.chest, 0, 0, ""));  // where it is: shown only
    EXPECT_TRUE(debug_apply(e, DebugPage::kEvents, 0, 0, 4, ""));
    EXPECT_EQ(adv.events[0].state, 4);
    // With options 0 to 4, choice 5 is out of range and rejected.
    EXPECT_FALSE(debug_apply(e, DebugPage::kEvents, 0, 0, 5, ""));
    // A choice of -1 means the text is used; "12.6" rounds to 13.
    EXPECT_TRUE(debug_apply(e, DebugPage::kEvents, 0, 1, -1, "12.6"));
    EXPECT_EQ(adv.events[0].counter, 13);
    EXPECT_TRUE(debug_apply(e, DebugPage::kCharacters, 0, 0, 1, ""));
    EXPECT_EQ(adv.characters[0].location, 1);
    // Choice 3 is past "Hidden", "Hall" and "The cellar", so it is refused and the location stays
    // 1.
    EXPECT_FALSE(debug_apply(e, DebugPage::kCharacters, 0, 0, 3, ""));
    EXPECT_EQ(adv.characters[0].location, 1);
    EXPECT_TRUE(debug_apply(e, DebugPage::kPlayer, 0, 0, -1, "Zoe"));
    EXPECT_EQ(adv.player.name, "Zoe");
    // Player choice 1 is the second room, room 2, since the options begin at room 1.
    EXPECT_TRUE(debug_apply(e, DebugPage::kPlayer, 0, 1, 1, ""));
    EXPECT_EQ(adv.player.room, 2);
    EXPECT_FALSE(debug_apply(e, DebugPage::kPlayer, 0, 2, -1, "5"));  // carried size: shown only
    // The typed value is clamped to the field's limit: 100000 becomes 32767.
    EXPECT_TRUE(debug_apply(e, DebugPage::kPlayer, 0, 5, -1, "100000"));
    EXPECT_EQ(adv.player.max_weight, 32767);
    // There is only one variable, so item 1 does not exist.
    EXPECT_FALSE(debug_apply(e, DebugPage::kVariables, 1, 0, -1, "3"));
}

TEST(DebuggerEdits, NumbersAsTyped) {
    struct Case { const char* text; long long value; };
    // Leading blanks are skipped, trailing junk ignored, halves round away from zero, exponents
    // are read, out-of-range values clamp to the bounds given, and "nan" gives 0.
    const Case cases[] = {{"42", 42},  {" -7", -7},      {"2.5", 3},     {"-2.5", -3}, {"12abc", 12},
                          {"abc", 0},  {"", 0},          {"1e3", 1000},  {"9999999999", 2147483647},
                          {"-9999999999", -2147483648LL}, {"nan", 0}};
    for (const Case& c : cases) EXPECT_EQ(debug_number(c.text, -2147483648LL, 2147483647), c.value) << c.text;
}

// A task set to "Completed" in the debugger answers with its repeat message.
TEST(DebuggerEdits, ACompletedTaskAnswersWithTheRepeatMessage) {
    Castle c;
    Game game(c.b.build());
    game.open();
    // Choice 0 marks the task completed, so the next attempt gets the repeat reply instead of
    // "Clunk.".
    ASSERT_TRUE(debug_apply(game.engine, DebugPage::kTasks, 0, 0, 0, ""));
    EXPECT_EQ(game.play("pull lever"), "You have already done that.\n");
    // Choice 1 marks it not done again, so the completion message returns.
    ASSERT_TRUE(debug_apply(game.engine, DebugPage::kTasks, 0, 0, 1, ""));
    EXPECT_EQ(game.play("pull lever"), "Clunk.\n");
}

// A changed variable is what the next turn sees.
TEST(DebuggerEdits, TheNextTurnSeesAChangedVariable) {
    Castle c;
    c.b.task("count gold");
    // The reply names the variable, so each turn's text shows its value at that moment.
    c.b.task_at(2).completion_msg = "You have %gold% coins.";
    c.b.task_at(2).repeatable = 1;
    Game game(c.b.build());
    game.open();
    EXPECT_EQ(game.play("count gold"), "You have 7 coins.\n");
    // Variable 0, field 0, set from text; the next turn reads 250, not 7.
    ASSERT_TRUE(debug_apply(game.engine, DebugPage::kVariables, 0, 0, -1, "250"));
    EXPECT_EQ(game.play("count gold"), "You have 250 coins.\n");
}

}  // namespace
}  // namespace vortan::testing
