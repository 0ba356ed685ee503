// The spell checker's check of a record, answered from a script: replace,
// replace all, ignore, ignore all, add and close; the user's word file and
// the word list it never writes; the texts of each record in their order;
// and taleforge --check-spelling run in the process.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/app/spelling_command.h"
#include "generator/record_texts.h"
#include "generator/spell_checker.h"
#include "model/taf_file.h"

namespace vortan::test {
namespace {

namespace fs = std::filesystem;
using namespace vortan::spelling;

// Reads in binary mode so that CR LF pairs and the code page's bytes are compared exactly as
// stored.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Answers each unknown word with the next decision and records what it was shown.
class ScriptedSpellUi : public SpellCheckUi {
public:
    // Popped one per unknown word, so the script must list one decision for each word the checker
    // is expected to stop at.
    std::deque<SpellDecision> decisions;
    std::vector<UnknownWord> shown;
    std::vector<Notice> told;
    // Counts check_finished calls. The tests expect exactly one per check, whether it finished or
    // was closed.
    int finished = 0;

    SpellDecision decide(const UnknownWord& unknown) override {
        shown.push_back(unknown);
        if (decisions.empty()) {
            // Answering Close when the script runs out ends the check, instead of letting an
            // unscripted word be handled some other way.
            ADD_FAILURE() << "unexpected unknown word " << unknown.word;
            return {SpellChoice::kClose, {}};
        }
        SpellDecision next = decisions.front();
        decisions.pop_front();
        return next;
    }
    void tell(const Notice& message) override { told.push_back(message); }
    void check_finished() override { ++finished; }

    std::vector<std::string> words() const {
        std::vector<std::string> words;
        for (const UnknownWord& u : shown) words.push_back(u.word);
        return words;
    }
};

// Replace and Replace All carry the new word. The fixed decisions below carry an empty one.
SpellDecision replace(const std::string& with) { return {SpellChoice::kReplace, with}; }
SpellDecision replace_all(const std::string& with) { return {SpellChoice::kReplaceAll, with}; }
const SpellDecision kIgnore{SpellChoice::kIgnore, {}};
const SpellDecision kIgnoreAll{SpellChoice::kIgnoreAll, {}};
const SpellDecision kAdd{SpellChoice::kAdd, {}};
const SpellDecision kClose{SpellChoice::kClose, {}};

class SpellCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep concurrent runs and separate tests out of each
        // other's folders. remove_all clears anything left by an earlier run.
        dir_ = fs::temp_directory_path() / ("vortan spell check " + std::to_string(::getpid()) + " " + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A copy of the test list, so that a write to it would show.
        dictionary_ = (dir_ / "words.txt").string();
        // The copy is what the checker loads. Comparing its bytes with dictionary_bytes_
        // afterwards shows any write to the word list.
        fs::copy_file(fs::path(VORTAN_TEST_DATA).parent_path() / "generator" / "data" / "spelling_words.txt", dictionary_);
        dictionary_bytes_ = read_file(dictionary_);
        // None of the folders above this file are created here. One test places a plain file at
        // dir_/data so the folder cannot be made.
        user_words_ = (dir_ / "data" / "vortan" / "added-words.txt").string();
        // load returns an empty string on success and an error text otherwise.
        ASSERT_EQ(checker_.load(dictionary_, user_words_), "");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A new run of the program: a fresh checker reading the same files.
    SpellChecker restarted() const {
        // Loads from the same two files as checker_. Words checker_ ignored for its run are not
        // carried over, but words added to the user file are.
        SpellChecker again;
        EXPECT_EQ(again.load(dictionary_, user_words_), "");
        return again;
    }

    fs::path dir_;
    std::string dictionary_, dictionary_bytes_, user_words_;
    SpellChecker checker_;
    ScriptedSpellUi ui_;
};

TEST_F(SpellCheckTest, ReplaceCorrectsTheTextAndChecksTheReplacement) {
    Room room;
    room.short_desc = "Cellar";
    room.long_desc = "The cat sat on teh mat.";
    // The replacement is itself checked. "thw" is unknown, so it is shown in turn and replaced
    // again by "the".
    ui_.decisions = {replace("thw"), replace("the")};
    EXPECT_EQ(checker_.check(record_caption(room), record_texts(room), ui_), CheckEnd::kFinished);
    EXPECT_EQ(room.long_desc, "The cat sat on the mat.");
    EXPECT_EQ(ui_.words(), (std::vector<std::string>{"teh", "thw"}));
    const UnknownWord& first = ui_.shown.front();
    EXPECT_EQ(first.record, "Room \"Cellar\"");
    EXPECT_EQ(first.text_name, "long description");
    EXPECT_EQ(first.text, "The cat sat on teh mat.");
    // "The cat sat on " is 15 characters long, so "teh" starts at offset 15 with length 3.
    EXPECT_EQ(first.span, (WordSpan{15, 3}));
    EXPECT_EQ(first.suggestions, checker_.suggestions("teh"));
    EXPECT_EQ(ui_.finished, 1);
}

TEST_F(SpellCheckTest, TheRecordsTextsInTheirOrder) {
    Room room;
    room.short_desc = "Cellar one";
    room.long_desc = "two";
    room.extra_desc = "three";
    room.alt_desc = {"four", "five"};
    room.cond_desc = "six";
    // Each of the six texts holds one word the small list does not know. "Cellar" is known, so
    // only "one" stops the short description.
    ui_.decisions.assign(6, kIgnore);
    checker_.check(record_caption(room), record_texts(room), ui_);
    EXPECT_EQ(ui_.words(), (std::vector<std::string>{"one", "two", "three", "four", "five", "six"}));
    EXPECT_EQ(ui_.shown[2].text_name, "extra description");
    // The index-5 text is cond_desc, named "description [3]" after the two alt_desc entries.
    EXPECT_EQ(ui_.shown[5].text_name, "description [3]");
}

TEST_F(SpellCheckTest, CommonWritingIsNotReported) {
    Object object;
    object.description =
        "Robert's brass lamp, e.g. the 3rd of 42 old lamps, don't see: it is well-known here. "
        "robert is in Paris; ROBERT \xE2\x80\x94 don\xE2\x80\x99t!";
    object.read_text = "paris";
    ui_.decisions = {kIgnore, kIgnore, kIgnore};
    checker_.check(record_caption(object), record_texts(object), ui_);
    // The possessive and the plural are unknown to the small test list; paris must be written Paris.
    EXPECT_EQ(ui_.words(), (std::vector<std::string>{"Robert's", "lamps", "paris"}));
    EXPECT_EQ(ui_.shown[2].suggestions.lines, std::vector<std::string>{"Paris"});
    EXPECT_EQ(ui_.shown[2].suggestions.change_to, "Paris");
}

TEST_F(SpellCheckTest, NoSuggestionsLeavesTheWordInChangeTo) {
    Task task;
    task.completion_msg = "Xyzzy!";
    ui_.decisions = {kIgnore};
    checker_.check(record_caption(task), record_texts(task), ui_);
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].suggestions.lines, std::vector<std::string>{"No Suggestions"});
    EXPECT_FALSE(ui_.shown[0].suggestions.enabled);
    // With nothing to suggest, change_to holds the word without its trailing "!".
    EXPECT_EQ(ui_.shown[0].suggestions.change_to, "Xyzzy");
}

TEST_F(SpellCheckTest, ReplaceAllWithinOneConfirmation) {
    Room room;
    room.short_desc = "Teh cellar";
    room.long_desc = "Teh cat and teh dog; teh.";
    // One decision rewrites every "teh" across all of the record's texts. Each replacement keeps
    // that occurrence's first-letter case, so "Teh" becomes "The" and "teh" becomes "the".
    ui_.decisions = {replace_all("The")};
    checker_.check(record_caption(room), record_texts(room), ui_);
    EXPECT_EQ(room.short_desc, "The cellar");
    EXPECT_EQ(room.long_desc, "The cat and the dog; the.") << "each first letter as it was";
    EXPECT_EQ(ui_.words(), std::vector<std::string>{"Teh"});
    // The next confirmation asks again.
    room.long_desc = "teh cat";
    ui_.decisions = {kIgnore};
    checker_.check(record_caption(room), record_texts(room), ui_);
    EXPECT_EQ(ui_.words().back(), "teh");
}

TEST_F(SpellCheckTest, ReplaceAllWithTheWordItselfEnds) {
    Room room;
    room.short_desc = "foo foo foo";
    // The replacement equals the word itself. The test expects one showing and unchanged text,
    // with no repeated stop on the word.
    ui_.decisions = {replace_all("foo")};
    checker_.check(record_caption(room), record_texts(room), ui_);
    EXPECT_EQ(room.short_desc, "foo foo foo");
    EXPECT_EQ(ui_.shown.size(), 1u);
}

TEST_F(SpellCheckTest, IgnoreOnceIgnoreAllForThisRunOnly) {
    Event event;
    event.name = "Storm";
    event.start_text = "Thunnder and thunnder.";
    event.looking_text = "Lightnin, lightnin, Lightnin!";
    // The order is Thunnder (Ignore), thunnder (Ignore), Lightnin (Ignore All), lightnin (Ignore).
    // The final "Lightnin!" then passes without a decision.
    ui_.decisions = {kIgnore, kIgnore, kIgnoreAll, kIgnore};
    checker_.check(record_caption(event), record_texts(event), ui_);
    // Ignore passes one occurrence; Ignore All every later one of this run,
    // with the capital-letter rule of the word list ("Lightnin" as written).
    EXPECT_EQ(ui_.words(), (std::vector<std::string>{"Thunnder", "thunnder", "Lightnin", "lightnin"}));
    EXPECT_EQ(event.start_text, "Thunnder and thunnder.");

    // A new check on the same checker with a different UI still passes "Lightnin", because Ignore
    // All lasts for the checker's run.
    ScriptedSpellUi later;
    Event another;
    another.start_text = "Lightnin and thunnder.";
    later.decisions = {kIgnore};
    checker_.check(record_caption(another), record_texts(another), later);
    EXPECT_EQ(later.words(), std::vector<std::string>{"thunnder"});

    // After a restart it is reported again; nothing was written anywhere.
    EXPECT_TRUE(checker_.is_correct_word("Lightnin"));
    // The restarted checker never saw the Ignore All, and nothing was written anywhere.
    EXPECT_FALSE(restarted().is_correct_word("Lightnin"));
    EXPECT_FALSE(fs::exists(user_words_));
    EXPECT_EQ(read_file(dictionary_), dictionary_bytes_);
}

TEST_F(SpellCheckTest, AddKeepsTheWordInTheUsersFileOnce) {
    Character character;
    character.name = "Fenwick";
    character.description = "Fenwick the glorbnax.";
    character.here_text = "A glorbnax is here.";
    character.enter_text = character.leave_text = "";
    // After "glorbnax" is added in the description, the here_text's "glorbnax" is known, so two
    // decisions cover three occurrences.
    ui_.decisions = {kAdd, kAdd};
    checker_.check(record_caption(character), record_texts(character), ui_);
    EXPECT_EQ(ui_.words(), (std::vector<std::string>{"Fenwick", "glorbnax"}));
    EXPECT_TRUE(ui_.told.empty());
    // Words are appended to the user file with CR LF, and the file and its folders did not exist
    // before the first add.
    EXPECT_EQ(read_file(user_words_), "Fenwick\r\nglorbnax\r\n");
    EXPECT_EQ(read_file(dictionary_), dictionary_bytes_) << "the word list is never written";

    // Adding it again: "That item already exists!", and the file is unchanged.
    EXPECT_TRUE(checker_.add_word("glorbnax").already_there);
    EXPECT_EQ(read_file(user_words_), "Fenwick\r\nglorbnax\r\n");

    // The next run knows both from the user's file.
    SpellChecker next = restarted();
    EXPECT_TRUE(next.is_correct_word("glorbnax"));
    EXPECT_TRUE(next.is_correct_word("Fenwick"));
    // "Fenwick" was added with a capital, so the word-list case rule accepts only that spelling.
    EXPECT_FALSE(next.is_correct_word("fenwick"));
    // Two Generators adding the same word: still once in the file.
    SpellChecker other = restarted();
    SpellChecker newer;
    ASSERT_EQ(newer.load(dictionary_, user_words_), "");
    // Both checkers loaded the file before either added "quux". The expected file shows that the
    // second add does not append it again.
    EXPECT_FALSE(other.add_word("quux").already_there);
    EXPECT_FALSE(newer.add_word("quux").already_there);
    EXPECT_EQ(read_file(user_words_), "Fenwick\r\nglorbnax\r\nquux\r\n");
}

TEST_F(SpellCheckTest, AddThatCannotBeKeptSaysSoAndKnowsTheWordForThisRun) {
    // A plain file named "data" blocks creation of the folder that would hold the user file, so
    // the add cannot be kept.
    std::ofstream(dir_ / "data") << "a file where the folder should be";
    ui_.decisions = {kAdd};
    Object object;
    object.description = "A glorbnax, glorbnax.";
    checker_.check(record_caption(object), record_texts(object), ui_);
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_EQ(ui_.told[0].icon, Icon::kWarning);
    EXPECT_NE(ui_.told[0].text.find("\"glorbnax\" is known until the Generator ends"), std::string::npos)
        << ui_.told[0].text;
    EXPECT_NE(ui_.told[0].text.find(user_words_), std::string::npos);
    // The second "glorbnax" is not shown, because the word is known for this run even though
    // writing it failed.
    EXPECT_EQ(ui_.shown.size(), 1u);
    EXPECT_TRUE(checker_.is_correct_word("glorbnax"));
}

TEST_F(SpellCheckTest, CloseInTheMiddleLeavesTheRestUnchecked) {
    Room room;
    room.short_desc = "Dank cellar";
    room.long_desc = "Teh stone stepps.";
    room.cond_desc = "Pitch blak.";
    ui_.decisions = {replace("Dark"), kClose};
    EXPECT_EQ(checker_.check(record_caption(room), record_texts(room), ui_), CheckEnd::kClosed);
    EXPECT_EQ(ui_.words(), (std::vector<std::string>{"Dank", "Teh"}));
    EXPECT_EQ(room.short_desc, "Dark cellar") << "the correction made before Close stays";
    EXPECT_EQ(room.long_desc, "Teh stone stepps.");
    EXPECT_EQ(room.cond_desc, "Pitch blak.");
    EXPECT_EQ(ui_.finished, 1);
}

TEST_F(SpellCheckTest, UnreadableWordListsAndUserFiles) {
    SpellChecker missing;
    const std::string path = (dir_ / "english.txt").string();
    // The error text comes back from load, and the checker stays unloaded with an empty index.
    EXPECT_EQ(missing.load(path, user_words_), "No such file or directory");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.index().word_count(), 0u);
    const std::string message = dictionary_problem_message(path, "No such file or directory");
    EXPECT_NE(message.find(path), std::string::npos);
    EXPECT_NE(message.find("Spell checking is off"), std::string::npos);
    // The hint naming the "wamerican" package appears only when the failing path is
    // kDefaultDictionary.
    EXPECT_EQ(message.find("wamerican"), std::string::npos);
    EXPECT_NE(dictionary_problem_message(kDefaultDictionary, "No such file or directory").find("wamerican"),
              std::string::npos);

    // A user file that cannot be read does not stop the checker.
    fs::create_directories(user_words_);
    SpellChecker folder;
    EXPECT_EQ(folder.load(dictionary_, user_words_), "");
    EXPECT_TRUE(folder.loaded());
    EXPECT_EQ(folder.user_words_problem(), "it is a folder, not a file");
}

TEST_F(SpellCheckTest, LoadingAgainForgetsIgnoredWords) {
    checker_.ignore_all("zork");
    EXPECT_TRUE(checker_.is_correct_word("zork"));
    // forget unloads the checker. Loading again starts with an empty Ignore All set.
    checker_.forget();
    EXPECT_FALSE(checker_.loaded());
    ASSERT_EQ(checker_.load(dictionary_, user_words_), "");
    EXPECT_FALSE(checker_.is_correct_word("zork"));
}

TEST(RecordTexts, EachKindInItsEditorsOrder) {
    const auto names = [](const std::vector<RecordText>& texts) {
        std::vector<std::string> names;
        for (const RecordText& t : texts) names.push_back(t.name);
        return names;
    };
    using Names = std::vector<std::string>;
    Room room;
    Object object;
    Task task;
    Event event;
    Character character;
    Topic topic;
    EXPECT_EQ(names(record_texts(room)), (Names{"short description", "long description", "extra description",
                                                "description [1]", "description [2]", "description [3]"}));
    EXPECT_EQ(names(record_texts(object)), (Names{"description", "alternative description", "readable text"}));
    EXPECT_EQ(names(record_texts(task)), (Names{"completion message", "additional message", "reversal message",
                                                "repeat message", "hint question", "subtle hint", "sledgehammer hint"}));
    EXPECT_EQ(names(record_texts(event)),
              (Names{"start text", "looking text", "first midway text", "second midway text", "finish text"}));
    // The entering and leaving texts only while the character's moves are shown.
    EXPECT_EQ(names(record_texts(character)), (Names{"description", "alternative description", "in the room text"}));
    // Any non-zero show_moves adds the entering and leaving texts after the in-the-room text.
    character.show_moves = 1;
    EXPECT_EQ(names(record_texts(character)), (Names{"description", "alternative description", "in the room text",
                                                     "entering text", "leaving text"}));
    EXPECT_EQ(names(record_texts(topic)), (Names{"subjects", "reply", "alternative reply"}));
    // The texts are the record's own fields.
    const std::vector<std::string*> task_fields = {&task.completion_msg, &task.extra_msg, &task.reverse_msg,
                                                   &task.repeat_msg, &task.hint_question, &task.hint_subtle,
                                                   &task.hint_sledgehammer};
    const std::vector<RecordText> task_texts = record_texts(task);
    // RecordText.text points at the record's own field, which is how a replacement made during a
    // check changes the record itself.
    for (std::size_t i = 0; i < task_fields.size(); ++i) EXPECT_EQ(task_texts[i].text, task_fields[i]) << i;
    const std::vector<RecordText> event_texts = record_texts(event);
    // Index 2 is "first midway text", so it points at midway_text[0].
    EXPECT_EQ(event_texts[2].text, &event.midway_text[0]);
    EXPECT_EQ(event_texts[4].text, &event.finish_text);
    const std::vector<RecordText> character_texts = record_texts(character);
    EXPECT_EQ(character_texts[2].text, &character.here_text);
    EXPECT_EQ(character_texts[3].text, &character.enter_text);
}

// An adventure with a few unknown words, in every kind of record.
Adventure misspelt_adventure() {
    Adventure adv;
    adv.title = "The Dark House";
    adv.not_understood = "You don't see it.";
    adv.intro_text = "Welcom to the house.";
    adv.rooms.resize(2);
    adv.rooms[0].short_desc = "Cellar";
    // "damp" occurs twice in this text, yet the expected output below lists it only once for this
    // text.
    adv.rooms[0].long_desc = "A dark cellar, dark and damp; damp.";
    adv.rooms[1].short_desc = "Old room";
    adv.rooms[1].long_desc = "The room is old.";
    Object lamp;
    lamp.prefix = "a";
    lamp.name = "lamp";
    lamp.description = "A brass lamp.";
    lamp.alt_desc = "A shiny lamp.";
    adv.objects.push_back(lamp);
    Task task;
    task.commands[0] = "open door";
    task.completion_msg = "The old door.";
    // The restriction's last field is its message, checked and reported as "restriction 1
    // message".
    task.restrictions.push_back({2, 1, 0, 0, "Not yett."});
    adv.tasks.push_back(task);
    Character bob;
    bob.name = "Bob";
    bob.description = "Bob is here.";
    bob.here_text = "Bob is here.";  // the file's short form of "name is here."
    bob.show_moves = 1;
    bob.enter_text = "is in the house";
    // Only "teh" in the leaving text is unknown. The entering text is all known words.
    bob.leave_text = "is in teh cellar";
    bob.topics.push_back({"ghost", "Booo.", 0, ""});
    Walk walk;
    // Walk meeting texts are reported per walk, as "walk 1 meeting text".
    walk.meet_desc = "Bob wavs.";
    walk.steps.push_back({2, 1});
    bob.walks.push_back(walk);
    adv.characters.push_back(bob);
    // Her moves are not shown: her entering and leaving texts ("walks
    // towards you", "walks off") are not kept, and not checked.
    Character ann;
    ann.name = "Ann";
    ann.here_text = "Ann is here.";
    adv.characters.push_back(ann);
    return adv;
}

class CheckSpellingCommandTest : public SpellCheckTest {
protected:
    int run(const std::string& taf, std::string& out, std::string& err) {
        // Points the batch command at the test's copied word list and user file. The value is read
        // on each call, so changing dictionary_ before a call changes the list used.
        generator::set_batch_spelling_sources({dictionary_, user_words_});
        std::ostringstream o, e;
        const int status = generator::run_check_spelling({taf}, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
};

TEST_F(CheckSpellingCommandTest, ListsEachUnknownWordWithItsRecordAndText) {
    const std::string taf = (dir_ / "misspelt.taf").string();
    ASSERT_TRUE(save_adventure(taf, misspelt_adventure(), "        ").ok);
    std::string out, err;
    // Status 1 means unknown words were found. Each is printed on stdout as "record, text: word",
    // and a summary goes to stderr.
    EXPECT_EQ(run(taf, out, err), 1);
    EXPECT_EQ(out,
              "Introduction, introduction: Welcom\n"
              "Room 1 \"Cellar\", long description: damp\n"
              "Object 1 \"a lamp\", alternative description: shiny\n"
              "Task 1 \"open door\", restriction 1 message: Not\n"
              "Task 1 \"open door\", restriction 1 message: yett\n"
              "Character 1 \"Bob\", description: Bob\n"
              "Character 1 \"Bob\", leaving text: teh\n"
              "Character 1 \"Bob\", topic 1 reply: Booo\n"
              "Character 1 \"Bob\", walk 1 meeting text: Bob\n"
              "Character 1 \"Bob\", walk 1 meeting text: wavs\n");
    EXPECT_NE(err.find("unknown words"), std::string::npos) << err;
}

TEST_F(CheckSpellingCommandTest, StatusZeroWhenEveryWordIsKnownTwoWhenItCannotCheck) {
    Adventure clean;
    clean.title = "The house";
    clean.not_understood = "You don't see it.";
    clean.rooms.resize(1);
    clean.rooms[0].short_desc = "Cellar";
    clean.rooms[0].long_desc = "The 3rd room is dark, e.g. the cellar; it is well-known.";
    const std::string taf = (dir_ / "clean.taf").string();
    ASSERT_TRUE(save_adventure(taf, clean, "        ").ok);
    std::string out, err;
    // Status 0 with no output on either stream when every word is known.
    EXPECT_EQ(run(taf, out, err), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");

    // Status 2 when the adventure cannot be read, with its path named on stderr.
    EXPECT_EQ(run((dir_ / "missing.taf").string(), out, err), 2);
    EXPECT_NE(err.find("missing.taf"), std::string::npos) << err;

    dictionary_ = (dir_ / "no words.txt").string();
    // Status 2 as well when the dictionary cannot be read. Nothing goes to stdout.
    EXPECT_EQ(run(taf, out, err), 2);
    EXPECT_EQ(err, "taleforge: cannot check spelling: the dictionary " + dictionary_ +
                       " could not be read: No such file or directory\n");
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace vortan::test
