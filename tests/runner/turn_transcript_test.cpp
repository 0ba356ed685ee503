// Transcripts of the turn routine: what the player types and the exact replies.
#include <gtest/gtest.h>

#include <stdexcept>

#include "adventure_builder.h"
#include "runner/world/verb_support.h"
#include "engine_harness.h"

namespace vortan::testing {
namespace {

// A hall with a lamp, a red and a blue box; a study next door.
struct World {
    // Members are initialised in declaration order, so the builder `b` exists before the rooms and
    // objects are added to it.
    AdventureBuilder b;
    int hall = b.room("Hall", "A bare hall.");
    int study = b.room("Study", "A quiet study.");
    int lamp = b.object("a", "lamp", 1);
    int red_box = b.object("a red", "box", 1);
    int blue_box = b.object("a blue", "box", 1);
    // The coin is created with 2 where the others have 1; the tests below treat it as outside the
    // player's room.
    int coin = b.object("a", "coin", 2);
    World() {
        b.start_in(hall);
        // Only the lamp and the two boxes are marked seen; the coin stays unseen, so naming it is
        // answered with "What coin?".
        for (int ob : {lamp, red_box, blue_box}) b.object_at(ob).seen = 1;
    }
};

// The queued random values make the replies that are picked at random repeatable. A score of 10
// out of 40 gives 25%, and "turns" reports 4 because the count includes the command being run.
TEST(TurnFallback, BuiltInReplies) {
    World w;
    w.b.adv.max_score = 40;
    w.b.adv.score = 10;
    Game game(w.b.build());
    game.open();
    game.front.randoms = {0.5, 0.0, 0.999};
    play_transcript(game, {
        {"ls", "This isn't Unix you know!\n"},
        {"dir", "This isn't Dos you know!\n"},
        {"score", "Your score is 10 out of a maximum of 40.  (25%)\n"},
        {"turns", "You have taken 4 turns so far.\n"},
        {"thank you", "You're welcome.\n"},
        {"yes", "That's interesting, but it doesn't mean much.\n"},
        {"hell", "I really don't think there's any need for language like that!\n"},
        {"why", "I could tell you, but then I'd have to kill you.\n"},
        {"how", "Questions, questions...\n"},
        {"what now", "Who cares.\n"},
        {"dance wildly", "You do a little dance.\n"},
    });
}

// Each "wait" or "z" gives the world wait_turns rounds: 3 after the first and 6 after the second.
// "score" adds none.
TEST(TurnFallback, WaitPlaysTheWorldForWaitTurnsRounds) {
    World w;
    w.b.adv.wait_turns = 3;
    Game game(w.b.build());
    game.open();
    const int before = game.engine.turn.world_rounds;
    EXPECT_EQ(game.play("wait"), "Time passes...\n");
    EXPECT_EQ(game.engine.turn.world_rounds - before, 3);
    EXPECT_EQ(game.play("z"), "Time passes...\n");
    EXPECT_EQ(game.engine.turn.world_rounds - before, 6);
    // Commands that let no time pass give the world no round.
    game.play("score");
    EXPECT_EQ(game.engine.turn.world_rounds - before, 6);
}

// "score" lets no time pass and keeps the saved flag; "ls" counts as a turn and clears it.
TEST(TurnFallback, TimePassingClearsTheSavedFlag) {
    World w;
    Game game(w.b.build());
    game.open();
    game.engine.game.saved = true;
    game.play("score");
    EXPECT_TRUE(game.engine.game.saved);
    game.play("ls");
    EXPECT_FALSE(game.engine.game.saved);
}

// With max_score left at the builder's value, the reply reads a maximum of 1, so a score of 5 is
// reported as 500%; ended becomes 3.
TEST(TurnFallback, EndgameEndsTheGame) {
    World w;
    w.b.adv.score = 5;
    Game game(w.b.build());
    game.open();
    EXPECT_EQ(game.play("endgame"),
              "You scored 5 out of the maximum 1!\nThat is 500% of the game!\n\n[Press any key to end]\n");
    EXPECT_EQ(game.engine.game.ended, 3);
}

// The lamp is seen and present, so only its verb is not understood. The coin is unknown until
// marked seen, and after that it is refused for being in another room.
TEST(TurnObjects, NamedObjectsThatNothingUnderstood) {
    World w;
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"rub lamp", "I don't understand what you want me to do with the lamp.\n"},
        {"rub coin", "What coin?\n"},
    });
    game.engine.adv.objects[static_cast<size_t>(w.coin)].seen = 1;
    EXPECT_EQ(game.play("rub coin"), "You must be in the same room as the coin to be able to do anything with it.\n");
}

// "then" splits the line, and "it" in the second command resolves to the lamp, announced as "(the
// lamp)" before the reply.
TEST(TurnObjects, PronounsAfterNamingAnObject) {
    World w;
    Game game(w.b.build());
    game.open();
    EXPECT_EQ(game.play("rub lamp then wave it"),
              "I don't understand what you want me to do with the lamp.\n(the lamp)\n"
              "I don't understand what you want me to do with the lamp.\n");
    // "kit" holds the letters of "it" but is no pronoun.
    EXPECT_EQ(game.play("rub kit"), "I don't understand what you mean!\n");
}

// Two seen objects match "box", so the engine asks which one; "red" picks one, and "green" matches
// neither candidate.
TEST(TurnObjects, WhichQuestionAnsweredWithTheDistinguishingWord) {
    World w;
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"rub box", "Which box.  The red box or the blue box?\n"},
        {"red", "I don't understand what you want me to do with the red box.\n"},
        {"rub box", "Which box.  The red box or the blue box?\n"},
        {"green", "That wasn't one of the options!\n"},
        {"rub blue box", "I don't understand what you want me to do with the blue box.\n"},
    });
}

// "box" fills %object% with the blue box without asking which box, and the unseen coin does not
// match the pattern at all.
TEST(TurnTasks, ObjectPatternReferencesTheLastSeenObjectNamed) {
    World w;
    int open = w.b.task("open %object%");
    w.b.task_at(open).completion_msg = "You open %theobject%.";
    w.b.task_at(open).repeatable = 1;
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"open lamp", "You open the lamp.\n"},
        {"open box", "You open the blue box.\n"},
        {"open coin", "Open what?\n"},
    });
}

// %number% takes any number and repeats it in the message; %code% matches only the value of the
// variable `code`, 42, so "enter 41" falls through to another reply.
TEST(TurnTasks, NumberAndVariablePatterns) {
    World w;
    w.b.variable("code", 42);
    int dial = w.b.task("dial %number%");
    w.b.task_at(dial).completion_msg = "You dial %number%.";
    w.b.task_at(dial).repeatable = 1;
    int enter = w.b.task("enter %code%");
    w.b.task_at(enter).completion_msg = "Click.";
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"dial 555", "You dial 555.\n"},
        {"enter 41", "Just a direction will do.\n"},
        {"enter 42", "Click.\n"},
    });
}

// The second argument makes "push button" count as done from the start. Once opened, the door
// refuses a second "open door" with its repeat message, is reversed by "close door", and can then
// be opened again.
TEST(TurnTasks, DoneRepeatableAndReversible) {
    World w;
    int button = w.b.task("push button", true);
    w.b.task_at(button).completion_msg = "Click.";
    int bell = w.b.task("ring bell");
    w.b.task_at(bell).completion_msg = "Ding.";
    w.b.task_at(bell).repeatable = 1;
    int door = w.b.task("open door");
    Task& d = w.b.task_at(door);
    d.completion_msg = "The door opens.";
    d.reversible = 1;
    d.reverse_commands[0] = "close door";
    d.reverse_msg = "The door closes.";
    d.repeat_msg = "It is already open.";
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"push button", "You have already done that.\n"},
        {"ring bell", "Ding.\n"},
        {"ring bell", "Ding.\n"},
        {"close door", "It is already open.\n"},
        {"open door", "The door opens.\n"},
        {"open door", "It is already open.\n"},
        {"close door", "The door closes.\n"},
        {"open door", "The door opens.\n"},
    });
    // Task numbers start at 1 while the vector starts at 0, hence door - 1.
    EXPECT_EQ(game.engine.adv.tasks[static_cast<size_t>(door - 1)].done, 1);
}

// With this rooms list, the task is refused in the starting room and runs once the player's room
// is 2.
TEST(TurnTasks, TaskOfAnotherRoom) {
    World w;
    int dance = w.b.task("dance");
    w.b.task_at(dance).completion_msg = "You dance.";
    Adventure adv = w.b.build();
    adv.tasks[static_cast<size_t>(dance - 1)].rooms = {0, 1};
    Game game(adv);
    game.open();
    EXPECT_EQ(game.play("dance"), "You can't do that here!\n");
    game.engine.adv.player.room = 2;
    EXPECT_EQ(game.play("dance"), "You dance.\n");
}

// The restriction on `first` keeps "ring alarm" back, showing its message, until "wind clock" has
// completed.
TEST(TurnTasks, RestrictionsDecide) {
    World w;
    int first = w.b.task("wind clock");
    w.b.task_at(first).completion_msg = "Tick.";
    int second = w.b.task("ring alarm");
    w.b.task_at(second).completion_msg = "Brrring!";
    w.b.task_at(second).restrictions.push_back({2, first, 0, 0, "The clock is not wound."});
    int third = w.b.task("lift crate");
    w.b.task_at(third).completion_msg = "Lifted.";
    // An object's location is not evaluated yet: such a task does not run.
    w.b.task_at(third).restrictions.push_back({0, 3, 0, 0, "You need the crate."});
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"ring alarm", "The clock is not wound.\n"},
        {"wind clock", "Tick.\n"},
        {"ring alarm", "Brrring!\n"},
        {"lift crate", "You need the crate.\n"},
    });
}

// A completion message ending in a question mark leaves a question open, and "key" is added to
// "unlock door". The question is answered only once, so the second "key" stands alone.
TEST(TurnTasks, VerbQuestionAnsweredOnTheNextLine) {
    World w;
    int ask = w.b.task("unlock door");
    w.b.task_at(ask).completion_msg = "With what?";
    w.b.task_at(ask).repeatable = 1;
    int unlock = w.b.task("unlock door with key");
    w.b.task_at(unlock).completion_msg = "The door unlocks.";
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"unlock door", "With what?\n"},
        {"key", "The door unlocks.\n"},
        {"key", "I don't understand what you mean!\n"},
    });
}

// The "&&" task replaces the reply to "rub lamp", yet "frobnicate" and "ls" keep their usual
// replies.
TEST(TurnTasks, LastChanceTaskAfterABuiltInReply) {
    World w;
    int parrot = w.b.task("&&");
    w.b.task_at(parrot).completion_msg = "The parrot squawks.";
    w.b.task_at(parrot).repeatable = 1;
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"rub lamp", "The parrot squawks.\n"},
        {"frobnicate", "I don't understand what you mean!\n"},
        {"ls", "This isn't Unix you know!\n"},
    });
}

// Synonyms change whole words only: "grab" reaches "take lamp", while "target", which contains
// "get", is left alone.
TEST(TurnInput, SynonymsReplaceWholeWords) {
    World w;
    w.b.adv.synonyms.push_back({"get", "grab"});
    w.b.adv.synonyms.push_back({"take", "get"});
    int take = w.b.task("take lamp");
    w.b.task_at(take).completion_msg = "Taken.";
    w.b.task_at(take).repeatable = 1;
    int shoot = w.b.task("shoot target");
    w.b.task_at(shoot).completion_msg = "Bang.";
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"grab lamp", "Taken.\n"},
        {"shoot target", "Bang.\n"},
    });
}

// Commas and "then" separate commands. "g" and "again" repeat the last command and show it in
// parentheses first, and a leading "then" is skipped.
TEST(TurnInput, SeveralCommandsAndRepeats) {
    World w;
    int bell = w.b.task("ring bell");
    w.b.task_at(bell).completion_msg = "Ding.";
    w.b.task_at(bell).repeatable = 1;
    Game game(w.b.build());
    game.open();
    play_transcript(game, {
        {"ring bell, ls then score", "Ding.\nThis isn't Unix you know!\nYour score is 0 out of a maximum of 0.  (0%)\n"},
        {"ring bell", "Ding.\n"},
        {"g", "(ring bell)\nDing.\n"},
        {"again", "(ring bell)\nDing.\n"},
        {"then ls", "This isn't Unix you know!\n"},
    });
}

// History lists the newest line first and numbers the lines down to 1, including the history
// command itself.
TEST(TurnInput, HistoryListsTheLines) {
    World w;
    Game game(w.b.build());
    game.open();
    game.play("ls");
    EXPECT_EQ(game.play("history"), "History 2:  ls\nHistory 1:  history\n");
}

// The engine catches the failure, reports the command that raised it in an "Oops!" notice and
// keeps accepting input.
TEST(TurnErrors, AFailureShowsTheErrorLineAndTheNextLineWorks) {
    World w;
    int crash = w.b.task("ring gong");
    w.b.task_at(crash).sound = "gong.wav";
    Adventure adv = w.b.build();
    // The task's sound is played through the front end; make that throw.
    struct Thrower : RecordingFrontEnd {
        void play_sound(const std::string&) override { throw std::runtime_error("sound device lost"); }
    };
    Thrower front;
    Engine engine(front, {}, serve(adv));
    engine.open_adventure("test.taf");
    engine.enter("ring gong");
    ASSERT_FALSE(front.notices.empty());
    EXPECT_TRUE(front.notices.back().text.rfind("Oops!  We've just had an error.", 0) == 0) << front.notices.back().text;
    EXPECT_NE(front.notices.back().text.find("ring gong"), std::string::npos);
    // `mark` keeps the check on the next reply away from what the failed command logged.
    const size_t mark = front.log.size();
    engine.enter("ls");
    EXPECT_NE(front.log.substr(mark).find("This isn't Unix you know!"), std::string::npos);
}

}  // namespace
}  // namespace vortan::testing

namespace vortan::testing {
namespace {

// A line starting with "with" is added to the previous command, which makes "unlock door with
// key".
TEST(TurnInput, WithContinuesThePreviousLine) {
    World w;
    int unlock = w.b.task("unlock door with key");
    w.b.task_at(unlock).completion_msg = "The door unlocks.";
    Game game(w.b.build());
    game.open();
    game.play("unlock door");
    EXPECT_EQ(game.play("with key"), "The door unlocks.\n");
}

// When the command is only the verb, answer_verb asks "Eat what?" and leaves "eat" as the pending
// question, which the next line completes. When the command names an object, the refusal text is
// the reply instead.
TEST(TurnInput, CheckverbAsksForTheObjectAndTakesTheAnswer) {
    World w;
    int eat = w.b.task("eat apple");
    w.b.task_at(eat).completion_msg = "Crunch.";
    Game game(w.b.build());
    game.open();
    Engine& engine = game.engine;
    engine.turn.command = "eat";
    answer_verb(engine, "eat", "You can't eat that.");
    EXPECT_EQ(engine.turn.reply_text, "Eat what?");
    EXPECT_EQ(engine.turn.pending_question, "eat");
    engine.turn.reply_text.clear();
    EXPECT_EQ(game.play("apple"), "Crunch.\n");
    engine.turn.command = "eat the moon";
    answer_verb(engine, "eat", "You can't eat that.", "Consume");
    EXPECT_EQ(engine.turn.reply_text, "You can't eat that.");
}

// "both" names every candidate of the last "which" question, which gives the full line that the
// task's command matches.
TEST(TurnInput, BothNamesEveryCandidateOfTheLastQuestion) {
    World w;
    int rub = w.b.task("rub the red box or the blue box?");
    w.b.task_at(rub).completion_msg = "You rub both boxes.";
    Game game(w.b.build());
    game.open();
    EXPECT_EQ(game.play("rub box"), "Which box.  The red box or the blue box?\n");
    EXPECT_EQ(game.play("both"), "You rub both boxes.\n");
}

}  // namespace
}  // namespace vortan::testing
