// The text data file and the TADS source export: golden files for a small
// adventure, the structure of the TADS source for texts that could break
// it, the menu command's questions and writes that fail without leaving a
// partial file.
//
// After a deliberate change of an export, VORTAN_UPDATE_GOLDEN=1 rewrites
// the golden files; read the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "export_adventures.h"
#include "file_session_fixture.h"
#include "generator/tads_export.h"
#include "generator/text_export.h"
#include "model/line_io.h"

namespace vortan::test {
namespace {

// The golden file sits in generator/data beside the folder VORTAN_TEST_DATA names. getenv tests
// only whether the variable exists, so any value, even "0", switches on rewriting. The new bytes
// are then written before they are read back, so the comparison passes by construction on that
// run.
void expect_golden(const std::string& name, const std::string& bytes) {
    const fs::path golden = fs::path(VORTAN_TEST_DATA).parent_path() / "generator" / "data" / name;
    if (std::getenv("VORTAN_UPDATE_GOLDEN")) write_bytes(golden, bytes);
    // ASSERT ends only this helper, so a missing golden file is reported once and is never read.
    ASSERT_TRUE(fs::exists(golden)) << golden;
    const std::string expected = read_bytes(golden);
    EXPECT_EQ(bytes, expected) << "differs from " << golden;
}

// Every line of the file ends with CR LF, and no CR or LF stands alone.
void expect_crlf_lines(const std::string& bytes) {
    // The empty check guards the two-byte tail and the neighbour lookups below.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            // A CR in the last byte is compared with the string's terminating null and fails.
            EXPECT_EQ(bytes[i + 1], '\n') << "at byte " << i;
        } else if (bytes[i] == '\n') {
            EXPECT_EQ(bytes[i - 1], '\r') << "at byte " << i;
        }
    }
}

TEST(TextExportTest, TheSmallAdventureMatchesItsGoldenFile) {
    // Every export test checks the line endings first, so a stray LF is reported at its byte
    // rather than as a golden difference.
    const std::string bytes = text_data_file(quiet_cave());
    expect_crlf_lines(bytes);
    expect_golden("quiet_cave.txt", bytes);
}

TEST(TextExportTest, AnEmptyAdventureGivesTheHeadingsAlone) {
    // With no records each of the five headings is still written, underlined with as many "=" as
    // it has letters and followed by two blank lines; the last heading gets only its own CR LF.
    EXPECT_EQ(text_data_file(Adventure{}),
              "ROOMS\r\n=====\r\n\r\n\r\nOBJECTS\r\n=======\r\n\r\n\r\nTASKS\r\n=====\r\n\r\n\r\n"
              "EVENTS\r\n======\r\n\r\n\r\nCHARACTERS\r\n==========\r\n");
}

TEST(TextExportTest, TextsAreWrittenInTheCodePageAsStored) {
    Adventure adv;
    Room room;
    // The texts are UTF-8 in the model but are expected in the file as code page bytes.
    room.short_desc = "Café";
    room.long_desc = "“Ω” <b>%score%</b>";
    adv.rooms = {room};
    const std::string bytes = text_data_file(adv);
    // Each non-ASCII letter is expected as one byte, and one the code page lacks as "?". Markup
    // and "%...%" pass through unchanged, since the text file escapes nothing. The room is
    // expected as CR LF, the short text and a colon, CR LF, then the long text.
    EXPECT_NE(bytes.find("\r\nCaf\xE9:\r\n\x93?\x94 <b>%score%</b>\r\n"), std::string::npos);
}

// ---- The TADS source -------------------------------------------------------

TEST(TadsExportTest, TheSmallAdventureMatchesItsGoldenFile) {
    const std::string bytes = tads_source(quiet_cave());
    expect_crlf_lines(bytes);
    expect_golden("quiet_cave.t", bytes);
}

TEST(TadsExportTest, IdentifiersAreValidDistinctAndShort) {
    // The identifier is the kind letter, the record number and "_", then the first seven ASCII
    // letters, digits or underscores of the text. For example, "Dark Cave" keeps "DarkCav", and
    // "l'épée" loses its apostrophe and both accented letters.
    EXPECT_EQ(tads_identifier('r', 0, "Dark Cave"), "r0_DarkCav");
    EXPECT_EQ(tads_identifier('t', 12, "open l'épée (now) #1"), "t12_openlpe");
    // A text with no letters or digits leaves just the prefix.
    EXPECT_EQ(tads_identifier('o', 3, "\"\\'"), "o3_");
    EXPECT_EQ(tads_identifier('c', 1, "snake_case"), "c1_snake_c");
    // The number and its closing "_" keep records with the same text apart.
    EXPECT_NE(tads_identifier('t', 1, "2_x"), tads_identifier('t', 12, "_x"));
}

TEST(TadsExportTest, TextsAreEscapedForTheirStrings) {
    // Inside a double-quoted string only the quotation mark and the backslash take a backslash;
    // the apostrophe stays as it is.
    EXPECT_EQ(tads_string_text("say \"hi\" \\ it's"), "say \\\"hi\\\" \\\\ it's");
    // Each "<" followed by another "<" is escaped. So "<<<" becomes "\<\<<", and no "<<" pair
    // remains to open an embedded expression.
    EXPECT_EQ(tads_string_text("a << b <<< c"), "a \\<< b \\<\\<< c");
    // Each "%" is doubled, including a lone one such as in "100%".
    EXPECT_EQ(tads_string_text("100% %player%"), "100%% %%player%%");
    // CR LF and a lone LF both become the two characters "\n", and a tab becomes one space.
    EXPECT_EQ(tads_string_text("one\r\ntwo\nthree\tfour"), "one\\ntwo\\nthree four");
    // A single-quoted word escapes the apostrophe and the backslash but keeps the double quotation
    // mark.
    EXPECT_EQ(tads_word_text("it's \\ \"x\""), "it\\'s \\\\ \"x\"");
}

// A small reader of TADS source that knows the comments, strings and tokens
// the export writes, and fails on anything else.
struct TadsScan {
    // Each error carries the byte offset where the token that failed began.
    std::vector<std::string> errors;
    // Definitions are listed here too, since every word read outside strings and comments lands in
    // this list.
    std::vector<std::string> identifiers;    // outside strings and comments
    std::vector<std::string> definitions;    // "name:" at the start of a line
    // Only double-quoted strings are kept; single-quoted words are checked for closing and then
    // dropped.
    std::vector<std::string> strings;        // double-quoted, unescaped
};

// It reverses tads_string_text as far as it can. "\n" gives LF, a backslash before any other
// character gives that character, and "%%" gives "%". A tab turned into a space stays a space, and
// a backslash in the last byte is kept.
std::string unescape(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char next = raw[++i];
            out += next == 'n' ? '\n' : next;
        } else if (raw[i] == '%' && i + 1 < raw.size() && raw[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += raw[i];
        }
    }
    return out;
}

bool is_identifier_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_identifier_char(char c) { return is_identifier_start(c) || (c >= '0' && c <= '9'); }

// It reads the source left to right, one token at a time. Blanks and line ends only move the
// position, and line ends mark the next token as starting a line. Bytes the export should never
// write are recorded as errors.
TadsScan scan_tads(const std::string& source) {
    TadsScan scan;
    // This is a stack of the opening brackets, so a closer must match the latest unclosed one.
    std::vector<char> open;  // brackets still open
    bool line_start = true;
    std::size_t i = 0;
    // The lambda captures i by reference, so each message reports the position of the token being
    // read.
    auto fail = [&](const std::string& what) { scan.errors.push_back(what + " at byte " + std::to_string(i)); };
    while (i < source.size()) {
        const char c = source[i];
        if (c == '\r' || c == '\n') {
            line_start = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // "#" counts as a directive only at the start of a line, and only the include line is
        // accepted. Without a final CR LF, end is npos, the substring runs to the end and i = npos
        // stops the loop.
        if (line_start && c == '#') {
            const std::size_t end = source.find("\r\n", i);
            if (source.substr(i, end - i) != "#include <adv.t>") fail("unknown directive");
            i = end;
            continue;
        }
        // The flag is saved before it is cleared, because the identifier branch needs it to tell a
        // definition from a use.
        const bool was_line_start = line_start;
        line_start = false;
        // A line comment runs to the next CR LF; at the end of the file find gives npos and the
        // loop ends.
        if (source.compare(i, 2, "//") == 0) {
            i = source.find("\r\n", i);
            continue;
        }
        if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", i + 2);
            if (end == std::string::npos) {
                fail("unclosed comment");
                break;
            }
            i = end + 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            std::string raw;
            std::size_t j = i + 1;
            bool closed = false;
            for (; j < source.size(); ++j) {
                const char d = source[j];
                // An escape pair is copied whole and skipped, so an escaped quotation mark never
                // closes the string. For example, "\<<" is read as the pair "\<" and a lone "<".
                if (d == '\\' && j + 1 < source.size()) {
                    raw += d;
                    raw += source[++j];
                    continue;
                }
                if (d == c) {
                    closed = true;
                    break;
                }
                // The export writes no line break inside a string, save the
                // read text's closing quotation mark on a line of its own.
                if (c == '"' && source.compare(j, 3, "\r\n\"") == 0) {
                    // Trace: j is on the CR; this step moves it to the LF, and the loop's ++j
                    // moves it to the quotation mark, which closes the string. The line break
                    // never enters raw.
                    ++j;
                    continue;
                }
                if (d == '\r' || d == '\n') {
                    fail("line break in a string");
                    break;
                }
                // The scan is not stopped here, so one string can report several problems.
                if (c == '"' && d == '<' && j + 1 < source.size() && source[j + 1] == '<')
                    fail("\"<<\" in a string would run code");
                if (c == '"' && d == '%') {
                    // "%%" is kept doubled in raw, so that unescape turns it into one "%".
                    if (j + 1 < source.size() && source[j + 1] == '%') {
                        raw += "%%";
                        ++j;
                        continue;
                    }
                    // The lone "%" is still appended below, so the stored string stays whole for
                    // the content checks.
                    fail("a lone \"%\" in a string");
                }
                raw += d;
            }
            // After an unclosed string the rest of the file cannot be split into tokens, so
            // scanning stops.
            if (!closed) {
                fail("unclosed string");
                break;
            }
            // Single-quoted vocabulary words are not stored, so the content checks see only
            // double-quoted texts.
            if (c == '"') scan.strings.push_back(unescape(raw));
            i = j + 1;
            continue;
        }
        if (is_identifier_start(c)) {
            std::size_t j = i;
            while (j < source.size() && is_identifier_char(source[j])) ++j;
            const std::string word = source.substr(i, j - i);
            scan.identifiers.push_back(word);
            // A definition is a word at the start of a line followed directly by ":". The check
            // for ":=" keeps an assignment at the start of a line from counting.
            if (was_line_start && j < source.size() && source[j] == ':' && source.compare(j, 2, ":=") != 0)
                scan.definitions.push_back(word);
            i = j;
            continue;
        }
        // Numbers are skipped without being recorded, so they can never be mistaken for
        // identifiers.
        if (c >= '0' && c <= '9') {
            while (i < source.size() && source[i] >= '0' && source[i] <= '9') ++i;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') {
            open.push_back(c);
        } else if (c == ')' || c == '}' || c == ']') {
            const char opener = c == ')' ? '(' : c == '}' ? '{' : '[';
            // A mismatched closer is reported but not popped, so the opener that is left also
            // counts at the end.
            if (open.empty() || open.back() != opener) fail(std::string("unbalanced ") + c);
            else open.pop_back();
        } else if (std::string(":;=,.+-").find(c) == std::string::npos) {
            fail(std::string("stray character '") + c + "'");
        }
        ++i;
    }
    // Brackets still open at the end are reported as one error with their count.
    if (!open.empty()) scan.errors.push_back(std::to_string(open.size()) + " brackets left open");
    return scan;
}

// The words the export writes itself; every other identifier is a record's.
const std::set<std::string>& known_words() {
    // The set is built once on the first call and then shared by every check.
    static const std::set<std::string> words = {
        "global", "object", "verbose", "true", "maxscore", "score", "turnsofar", "init", "function", "Me",
        "location", "lookAround", "setscore", "setdaemon", "turncount", "nil", "darkTravel", "scoreRank", "say",
        "terminate", "goToSleep", "numObj", "basicNumObj", "strObj", "basicStrObj", "basicMe", "version",
        "sdesc", "ldesc", "room", "darkroom", "if", "else", "return", "noexit", "done", "decoration",
        "clothingItem", "item", "qcontainer", "surface", "openable", "chairitem", "readable", "fooditem",
        "lightsource", "noun", "readdesc", "isworn", "isopen", "islit", "isplural", "verDoOpen", "doOpen",
        "verDoPull", "doPull", "verDoPush", "doPush", "actor", "Actor", "thedesc", "adesc", "replace", "pardon",
        "local", "dests", "rand", "length", "north", "east", "south", "west", "up", "down", "in", "out",
        "verNorth", "verEast", "verSouth", "verWest", "verUp", "verDown", "verIn", "verOut"};
    return words;
}

bool is_record_identifier(const std::string& word) {
    // It matches the shape tads_identifier writes: a kind letter from "rotc", at least one digit,
    // "_", and at most seven characters after it. For example, "r0_DarkCav" stops its digits at
    // index 2 and has 10 - 2 - 1 = 7 characters left; "o3_" has 0 left.
    if (word.size() < 3 || std::string("rotc").find(word[0]) == std::string::npos) return false;
    std::size_t i = 1;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i;
    return i > 1 && i < word.size() && word[i] == '_' && word.size() - i - 1 <= 7;
}

void expect_sound_tads(const Adventure& adv, const std::string& name) {
    // The trace names the adventure in each failure, since the same checks run for several
    // adventures.
    SCOPED_TRACE(name);
    const std::string source = tads_source(adv);
    expect_crlf_lines(source);
    const TadsScan scan = scan_tads(source);
    EXPECT_TRUE(scan.errors.empty()) << ::testing::PrintToString(scan.errors);
    for (const std::string& word : scan.identifiers)
        EXPECT_TRUE(known_words().count(word) || is_record_identifier(word)) << "unexpected word " << word;
    std::set<std::string> defined;
    for (const std::string& word : scan.definitions)
        EXPECT_TRUE(defined.insert(word).second) << word << " is defined twice";
    // Events are not counted, so this count holds only if events add no definition of their own.
    const std::size_t records = adv.rooms.size() + adv.objects.size() + adv.tasks.size() + adv.characters.size();
    EXPECT_EQ(defined.size(), records + 10);  // with global, init, the functions, numObj, strObj, Me, version, pardon
}

TEST(TadsExportTest, TheSourceIsSoundWhateverTheTextsHold) {
    expect_sound_tads(quiet_cave(), "quiet cave");
    expect_sound_tads(awkward_texts(), "awkward texts");
    // The richer adventure comes from the fixture and is run through the same structural checks.
    expect_sound_tads(rich_adventure(), "rich adventure");
}

TEST(TadsExportTest, AwkwardTextsComeOutWholeInsideTheirStrings) {
    const Adventure adv = awkward_texts();
    const TadsScan scan = scan_tads(tads_source(adv));
    auto has_string = [&scan](const std::string& utf8) {
        // The fields are UTF-8, while the export writes code page bytes, so the wanted text is
        // converted before the search.
        const std::string text = utf8_to_cp1252(utf8);
        // A substring is enough, because a field may be only part of a longer string.
        for (const std::string& s : scan.strings)
            if (s.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has_string(adv.rooms[0].long_desc));
    EXPECT_TRUE(has_string(adv.rooms[0].short_desc));
    EXPECT_TRUE(has_string(adv.objects[0].description));
    EXPECT_TRUE(has_string(adv.characters[0].description));
    EXPECT_TRUE(has_string(adv.not_understood));
    EXPECT_TRUE(has_string(adv.tasks[0].repeat_msg));
    EXPECT_TRUE(has_string(adv.title));
    // This text is given literally. Its line breaks come back as LF, because the export writes
    // each one as "\n" and unescape reads that back as LF.
    EXPECT_TRUE(has_string("Line \"one\"\nLine two with <<score>> and %player%\n\\b"));
}

TEST(TadsExportTest, AReferenceToNoRecordFailsAndWritesNothing) {
    // The folder name carries the process id, so parallel runs do not share a folder.
    const fs::path folder = fs::temp_directory_path() / ("tads_refusal_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    Adventure adv = quiet_cave();
    adv.rooms[0].exits[kSouth].dest = 40;  // beyond the rooms and the groups
    // Building the source throws, while the writer turns the same failure into returned text.
    EXPECT_THROW(tads_source(adv), TadsExportError);
    const auto error = write_tads_source((folder / "out.t").string(), adv);
    ASSERT_TRUE(error);
    // The message names the room that holds the bad exit by its short text.
    EXPECT_NE(error->find("Dark Cave"), std::string::npos) << *error;
    // An empty folder shows that a failed export leaves neither the target file nor any temporary
    // file behind.
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(folder);
}

// ---- The commands ----------------------------------------------------------

using ExportCommandTest = FileSessionTest;

TEST_F(ExportCommandTest, TheTextExportAsksBeforeOverwriting) {
    const Adventure adv = quiet_cave();
    // save_choices is the queue of answers to the save dialog. The name is given without an
    // extension, and the write to texts.txt below shows that the extension is added.
    ui_.save_choices.push_back(chosen(path("texts")));
    ASSERT_TRUE(export_text_data_file(ui_, adv));
    ASSERT_EQ(ui_.save_requests.size(), 1u);
    const FileDialogRequest& request = ui_.save_requests[0];
    EXPECT_EQ(request.title, "Export Text data file");
    EXPECT_EQ(request.filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(request.default_extension, "txt");
    EXPECT_EQ(request.initial_name, "");
    // No overwrite question is asked while the file does not exist yet.
    EXPECT_TRUE(ui_.asked.empty());
    EXPECT_EQ(read_bytes(path("texts.txt")), text_data_file(adv));

    // The second time the file is there: Cancel keeps it, OK replaces it.
    write_bytes(path("texts.txt"), "old");
    ui_.save_choices.push_back(chosen(path("texts.txt")));
    ui_.answers.push_back(Answer::kCancel);
    EXPECT_FALSE(export_text_data_file(ui_, adv));
    ASSERT_EQ(ui_.asked.size(), 1u);
    EXPECT_EQ(ui_.asked[0].text, "Is it OK to overwrite this file?");
    EXPECT_EQ(ui_.asked[0].icon, Icon::kQuestion);
    EXPECT_EQ(ui_.asked_buttons[0], Buttons::kOkCancel);
    EXPECT_EQ(read_bytes(path("texts.txt")), "old");
    ui_.save_choices.push_back(chosen(path("texts.txt")));
    // The question has OK and Cancel buttons, and a scripted Yes counts as OK, so the file is
    // replaced.
    ui_.answers.push_back(Answer::kYes);
    EXPECT_TRUE(export_text_data_file(ui_, adv));
    EXPECT_EQ(read_bytes(path("texts.txt")), text_data_file(adv));

    // Cancelling the dialog ends the command.
    ui_.save_choices.push_back(std::nullopt);
    // A nullopt in the queue stands for the dialog being cancelled.
    EXPECT_FALSE(export_text_data_file(ui_, adv));
}

TEST_F(ExportCommandTest, AFailedTextExportSaysSoAndLeavesNoFile) {
    // Writing into a folder that does not exist must fail and be reported.
    ui_.save_choices.push_back(chosen(path("missing folder/texts.txt")));
    EXPECT_FALSE(export_text_data_file(ui_, quiet_cave()));
    ASSERT_EQ(ui_.told.size(), 1u);
    // rfind with start 0 tests only that the message begins with this prefix.
    EXPECT_EQ(ui_.told[0].text.rfind("Error exporting text data file - ", 0), 0u) << ui_.told[0].text;
    // A folder standing where the file should go: nothing is left behind.
    fs::create_directories(path("taken.txt"));
    ui_.save_choices.push_back(chosen(path("taken.txt")));
    // The path exists, so the overwrite question comes first; Yes lets the write go ahead and fail
    // on the folder.
    ui_.answers.push_back(Answer::kYes);
    EXPECT_FALSE(export_text_data_file(ui_, quiet_cave()));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++entries;
    // The one entry left is the taken.txt folder itself, so neither failure left a file or a
    // temporary file.
    EXPECT_EQ(entries, 1u);
}

TEST_F(ExportCommandTest, SaveAsTadsSourceWritesTheSourceAndKeepsTheAdventure) {
    saved_as("cave.taf");
    session_.adventure() = quiet_cave();
    session_.set_modified();
    // The exporter is injected, so save_as reaches the real TADS writer.
    session_.set_tads_exporter(write_tads_source);
    // Filter index 2 is the TADS source entry of the Save As filter list, so ".t" is added to
    // "cave".
    ui_.save_choices.push_back(chosen(path("cave"), 2));
    ASSERT_TRUE(session_.save_as(ui_));
    EXPECT_EQ(read_bytes(path("cave.t")), tads_source(quiet_cave()));
    // Exporting keeps the adventure's own file name and its unsaved state, because the .taf file
    // was not written.
    EXPECT_EQ(session_.current_file(), path("cave.taf"));
    EXPECT_TRUE(session_.modified());

    // A failed export is a failed save, and the old source stays whole.
    session_.adventure().rooms[0].alt_task[0] = 99;
    ui_.save_choices.push_back(chosen(path("cave.t"), 2));
    ui_.answers.push_back(Answer::kYes);  // overwrite
    EXPECT_FALSE(session_.save_as(ui_));
    ASSERT_EQ(ui_.told.size(), 1u);
    EXPECT_EQ(ui_.told[0].text, "Error saving adventure - a reference names no task");
    // The earlier source file keeps its bytes, so the failed write replaced nothing.
    EXPECT_EQ(read_bytes(path("cave.t")), tads_source(quiet_cave()));
}

}  // namespace
}  // namespace vortan::test
