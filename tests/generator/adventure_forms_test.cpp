// The Options, Introduction and Winning dialogs' rules: what each control
// stores, the defaults they open with, the boxes held as they are typed,
// and the questions and warnings on confirmation.
#include <gtest/gtest.h>

#include "generator/adventure_forms.h"
#include "generator/choice_lists.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// Builds a YesNoQuestion that appends each question it is shown to *asked and always gives the
// same reply, so a test can check the wording and choose the author's answer; asked is captured by
// pointer and must outlive the returned callable.
YesNoQuestion answer(bool yes, std::vector<Notice>* asked) {
    return [yes, asked](const Notice& question) {
        asked->push_back(question);
        return yes;
    };
}

// Used where confirming must ask nothing: any question fails the test, and the reply false lets
// the code under test carry on as if the author said no.
YesNoQuestion no_question() {
    return [](const Notice& question) {
        ADD_FAILURE() << "unexpected question: " << question.text;
        return false;
    };
}

// The introduction and the winning text keep their line breaks as CR LF.
TEST(TypedTexts, LineBreaks) {
    struct Row {
        const char* typed;
        const char* crlf;
    };
    // Lone LF and lone CR each become CR LF, while an existing CR LF is kept as one break, not
    // doubled; "a\n\nb\r\n" shows both at once.
    const Row rows[] = {
        {"plain", "plain"},
        {"two\r\nlines", "two\r\nlines"},
        {"lf\nonly", "lf\r\nonly"},
        {"lone\rcr", "lone\r\ncr"},
        {"a\n\nb\r\n", "a\r\n\r\nb\r\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(crlf_lines(row.typed), row.crlf) << row.typed;
        // Round trip: converting the CR LF form back must leave no CR at all, so the text box
        // never shows stray carriage returns.
        EXPECT_EQ(lf_lines(crlf_lines(row.typed)).find('\r'), std::string::npos) << row.typed;
    }
    // lf_lines turns both CR LF and a lone CR into a single LF.
    EXPECT_EQ(lf_lines("a\r\nb\rc"), "a\nb\nc");
}

TEST(TypedTexts, NumberBoxesStayCanonical) {
    struct Row {
        const char* typed;
        long long lowest, highest;
        const char* shown;
        long long value;
    };
    // Each row gives the typed text, the box's bounds, what the box should show and the value it
    // holds. Leading digits are kept and the rest dropped, so "12abc" gives 12 and "3.5" gives 3.
    // Leading zeros go, so "007" shows "7". Out-of-range input is clamped, so "1234567890" shows
    // 999999999 and "0" with lowest 1 shows "1". A lone "-" stays on screen with value 0 only
    // while negatives are allowed; with lowest 0 it shows "0".
    const Row rows[] = {
        {"12abc", -999999999, 999999999, "12", 12},
        {"abc", -999999999, 999999999, "0", 0},
        {"", -999999999, 999999999, "0", 0},
        {"-", -999999999, 999999999, "-", 0},
        {"-", 0, 99, "0", 0},
        {"-42", -999999999, 999999999, "-42", -42},
        {"3.5", -999999999, 999999999, "3", 3},
        {"007", -999999999, 999999999, "7", 7},
        {"1234567890", -999999999, 999999999, "999999999", 999999999},
        {"-99999999999999999999999", -999999999, 999999999, "-999999999", -999999999},
        {"0", 1, 99, "1", 1},
        {"100", 1, 99, "99", 99},
        {"5x", 1, 99, "5", 5},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(held_number_text(row.typed, row.lowest, row.highest), row.shown) << row.typed;
        EXPECT_EQ(held_number_value(row.typed, row.lowest, row.highest), row.value) << row.typed;
    }
    // The wait-turns box keeps 1..99: "0" rises to "1" and "150" falls to "99".
    EXPECT_EQ(wait_turns_text("0"), "1");
    EXPECT_EQ(wait_turns_text("150"), "99");
    EXPECT_EQ(wait_turns_text("7"), "7");
}

TEST(OptionsForm, OpensWithTheAdventuresValuesAndDefaultsForEmptyTexts) {
    // Empty texts open as the defaults below rather than as blank boxes.
    Adventure adv;
    adv.title = "";
    adv.author = "";
    adv.not_understood = "";
    OptionsForm form = options_form(adv);
    EXPECT_EQ(form.title, "Untitled");
    EXPECT_EQ(form.author, "Anonymous");
    EXPECT_EQ(form.not_understood, "I don't understand what you mean.");
    // For a default Adventure the remaining controls open with these values, and every option box
    // is unticked.
    EXPECT_EQ(form.wait_turns, 3);
    EXPECT_EQ(form.perspective, 1);
    EXPECT_FALSE(form.use_font);
    EXPECT_EQ(form.font, "Arial, 12");
    for (bool on : form.flags) EXPECT_FALSE(on);

    // rich_adventure is the shared fixture; it has battles and eight-point movement on and the
    // no-map option off.
    adv = rich_adventure();
    form = options_form(adv);
    EXPECT_EQ(form.title, "The Boxes");
    EXPECT_TRUE(form.flag(&Adventure::battles_enabled));
    EXPECT_TRUE(form.flag(&Adventure::eight_point));
    EXPECT_FALSE(form.flag(&Adventure::no_map));
}

// Each check box stores 0 or 1 in its own field and in no other.
TEST(OptionsForm, EveryCheckBoxStoresItsOwnField) {
    // One pass per option box: a fresh document with only box i ticked, so any two entries sharing
    // one field would show up as an unexpected 1.
    for (size_t i = 0; i < kOptionFlags.size(); ++i) {
        SCOPED_TRACE(kOptionFlags[i].caption);
        Document doc;
        OptionsForm form = options_form(doc.adventure);
        form.flags[i] = true;
        ASSERT_EQ(confirm_options(doc, form, no_question()), OptionsOutcome::kStored);
        for (size_t j = 0; j < kOptionFlags.size(); ++j)
            EXPECT_EQ(doc.adventure.*kOptionFlags[j].field, i == j ? 1 : 0) << kOptionFlags[j].caption;
        EXPECT_TRUE(doc.modified);
    }
}

TEST(OptionsForm, TextsPerspectiveTurnsAndFont) {
    struct Row {
        int perspective;
        u8 stored;
        const char* first_pronoun;
    };
    // The perspective radio index is stored as is; 0 gives first person ("I") and 1 second person
    // ("You").
    for (const Row& row : {Row{0, 0, "I"}, Row{1, 1, "You"}}) {
        Document doc;
        OptionsForm form = options_form(doc.adventure);
        // The title drops its line break when stored, so "Dark\r\nTower" becomes "DarkTower".
        form.title = "Dark\r\nTower";
        form.author = "Ann Author";
        form.not_understood = "Eh?";
        form.perspective = row.perspective;
        // 250 is outside the wait-turns range and is stored as 99.
        form.wait_turns = 250;
        form.use_font = true;
        form.font = "Courier New, 10";
        ASSERT_EQ(confirm_options(doc, form, no_question()), OptionsOutcome::kStored);
        const Adventure& adv = doc.adventure;
        EXPECT_EQ(adv.title, "DarkTower");
        EXPECT_EQ(adv.author, "Ann Author");
        EXPECT_EQ(adv.not_understood, "Eh?");
        EXPECT_EQ(adv.perspective, row.stored);
        EXPECT_EQ(pronouns_for(adv.perspective)[0], row.first_pronoun);
        EXPECT_EQ(adv.wait_turns, 99);
        EXPECT_EQ(adv.use_font, 1);
        EXPECT_EQ(adv.font, "Courier New, 10");
    }
}

// A missing title is checked before anything is written: the new author is not stored and the
// document stays unmodified.
TEST(OptionsForm, AnEmptyTitleIsRefusedAndNothingStored) {
    Document doc;
    doc.adventure.author = "Before";
    OptionsForm form = options_form(doc.adventure);
    form.title = "";
    form.author = "After";
    EXPECT_EQ(confirm_options(doc, form, no_question()), OptionsOutcome::kTitleMissing);
    EXPECT_EQ(doc.adventure.author, "Before");
    EXPECT_FALSE(doc.modified);
    // The warning carries no caption text, only the icon and the message.
    EXPECT_EQ(title_missing_warning(), (Notice{Icon::kWarning, "", "You must give your adventure a title!"}));
}

TEST(OptionsForm, TurningBattlesOffAsksThenRemovesBattleActions) {
    // Counts the actions of kind 6, which this test treats as battle actions.
    auto battle_count = [](const Adventure& adv) {
        int n = 0;
        for (const Task& task : adv.tasks)
            for (const Action& action : task.actions) n += action.kind == 6;
        return n;
    };
    Adventure with_battles = rich_adventure();
    // Task 1 gets two kind-6 actions around one kind-4 action, so removal must keep the middle
    // one.
    with_battles.tasks[1].actions = {Action{6, 1, 0, 5, 0, ""}, Action{4, 3, 0, 0, 0, ""},
                                     Action{6, 0, 2, 1, 0, ""}};
    ASSERT_EQ(battle_count(with_battles), 2);

    // No: nothing removed or stored, the box is ticked again.
    Document doc{with_battles};
    std::vector<Notice> asked;
    OptionsForm form = options_form(doc.adventure);
    form.flag(&Adventure::battles_enabled) = false;
    form.author = "Someone else";
    // Answering no returns kBattlesKept and ticks the form's box again. The author's other edits
    // stay on the form but nothing reaches the document.
    EXPECT_EQ(confirm_options(doc, form, answer(false, &asked)), OptionsOutcome::kBattlesKept);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], battle_removal_question());
    EXPECT_EQ(asked[0].text, "This will remove all references to Battles from your adventure.  Okay to continue?");
    EXPECT_TRUE(form.flag(&Adventure::battles_enabled));
    EXPECT_EQ(form.author, "Someone else");  // the author's other choices are kept
    EXPECT_EQ(doc.adventure, with_battles);
    EXPECT_FALSE(doc.modified);

    // Confirmed again as it stands: battles stay on, nothing asked.
    EXPECT_EQ(confirm_options(doc, form, no_question()), OptionsOutcome::kStored);
    EXPECT_EQ(doc.adventure.author, "Someone else");
    EXPECT_EQ(battle_count(doc.adventure), 2);

    // Yes: every battle action goes, the others stay.
    form.flag(&Adventure::battles_enabled) = false;
    asked.clear();
    // Answering yes removes every kind-6 action, keeps the kind-4 one and stores battles_enabled
    // as 0.
    EXPECT_EQ(confirm_options(doc, form, answer(true, &asked)), OptionsOutcome::kStored);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(doc.adventure.battles_enabled, 0);
    EXPECT_EQ(battle_count(doc.adventure), 0);
    ASSERT_EQ(doc.adventure.tasks[1].actions.size(), 1u);
    EXPECT_EQ(doc.adventure.tasks[1].actions[0].kind, 4);

    // Already off: clearing it again asks nothing.
    OptionsForm off = options_form(doc.adventure);
    EXPECT_EQ(confirm_options(doc, off, no_question()), OptionsOutcome::kStored);
}

TEST(OptionsForm, TheFontBoxReadsNameCommaSize) {
    struct Row {
        const char* text;
        const char* name;
        int size;
    };
    // The size defaults to 12 when no number follows the name, text after a second comma is
    // ignored, and an empty box gives an empty name.
    const Row rows[] = {{"Arial, 12", "Arial", 12},
                        {"Times New Roman, 9", "Times New Roman", 9},
                        {"Courier", "Courier", 12},
                        {"Odd,14,x", "Odd", 14},
                        {"", "", 12}};
    for (const Row& row : rows) {
        const FontChoice font = font_choice(row.text);
        EXPECT_EQ(font.name, row.name) << row.text;
        EXPECT_EQ(font.size, row.size) << row.text;
    }
    // font_text writes the same "name, size" form that font_choice reads.
    EXPECT_EQ(font_text(FontChoice{"Georgia", 14}), "Georgia, 14");
}

TEST(IntroductionForm, StartRoomIsTheChosenLine) {
    Adventure adv = rich_adventure();
    // start_room is a zero-based index into room_lines, so room 3 selects the fourth line,
    // "Garden".
    adv.start_room = 3;
    IntroductionForm form = introduction_form(adv);
    EXPECT_EQ(form.start_room_line, 3);
    EXPECT_EQ(room_lines(adv), (std::vector<std::string>{"Hall", "Kitchen", "Cellar", "Garden", "Attic"}));

    struct Row {
        int line;
        i16 stored;
    };
    // The chosen line index is stored directly as start_room. The same form is reused over a fresh
    // document each time.
    for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{4, 4}}) {
        Document doc{adv};
        form.start_room_line = row.line;
        store_introduction(doc, form);
        EXPECT_EQ(doc.adventure.start_room, row.stored) << row.line;
        EXPECT_TRUE(doc.modified);
    }

    // A start room that names no room opens on the first.
    adv.start_room = 9;
    EXPECT_EQ(introduction_form(adv).start_room_line, 0);
    adv.start_room = -1;
    EXPECT_EQ(introduction_form(adv).start_room_line, 0);
}

// With no rooms there is no line to choose: the form shows -1 and stores -1.
TEST(IntroductionForm, WithNoRoomsStoresMinusOne) {
    Document doc;
    IntroductionForm form = introduction_form(doc.adventure);
    EXPECT_EQ(form.start_room_line, -1);
    EXPECT_TRUE(room_lines(doc.adventure).empty());
    form.text = "Welcome.";
    store_introduction(doc, form);
    EXPECT_EQ(doc.adventure.start_room, -1);
    EXPECT_EQ(doc.adventure.intro_text, "Welcome.");
}

TEST(IntroductionForm, TextKeepsParagraphsAndTheOtherValues) {
    Document doc{rich_adventure()};
    IntroductionForm form = introduction_form(doc.adventure);
    EXPECT_EQ(form.text, "Boxes everywhere.");
    // LF-only paragraphs are stored as CR LF, and the sound name is kept verbatim including its
    // trailing "##".
    form.text = "First paragraph.\n\nSecond one.";
    form.show_first_room = true;
    form.sound = "intro.wav##";
    form.picture = "intro.jpg";
    store_introduction(doc, form);
    const Adventure& adv = doc.adventure;
    EXPECT_EQ(adv.intro_text, "First paragraph.\r\n\r\nSecond one.");
    EXPECT_EQ(adv.show_first_room, 1);
    EXPECT_EQ(adv.intro_sound, "intro.wav##");
    EXPECT_EQ(adv.intro_picture, "intro.jpg");
    // Opened again, the text box shows the same paragraphs.
    EXPECT_EQ(introduction_form(adv).text, "First paragraph.\n\nSecond one.");
    EXPECT_TRUE(introduction_form(adv).show_first_room);
}

TEST(WinningForm, StoresTextAndMedia) {
    Document doc;
    WinningForm form = winning_form(doc.adventure);
    // A default Adventure opens the winning form with empty text.
    EXPECT_EQ(form.text, "");
    form.text = "You won!\nWell done.";
    form.sound = "##";
    form.picture = "cup.png";
    store_winning(doc, form);
    EXPECT_EQ(doc.adventure.win_text, "You won!\r\nWell done.");
    EXPECT_EQ(doc.adventure.win_sound, "##");
    EXPECT_EQ(doc.adventure.win_picture, "cup.png");
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(winning_form(doc.adventure).text, "You won!\nWell done.");

    // Confirming without a change still counts as a change.
    Document unchanged;
    store_winning(unchanged, winning_form(unchanged.adventure));
    EXPECT_TRUE(unchanged.modified);
    EXPECT_EQ(unchanged.adventure, Adventure{});
}

}  // namespace
}  // namespace vortan::test
