// The spell checker's word index, its word-list files, the scan of a text
// and the suggestions, against the small word list in data/ (8-bit code
// page, CR LF, no line end after its last word) and, in one test, against
// the system's word list when it is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "generator/spelling_dictionary.h"
#include "generator/spelling_files.h"
#include "generator/spelling_scan.h"
#include "generator/spelling_suggestions.h"

namespace vortan::spelling {
// Suggestions in a failure message as their lines and choice.
void PrintTo(const Suggestions& s, std::ostream* out) {
    *out << "{";
    // Lives in the spelling namespace so that GoogleTest finds it by argument-dependent lookup
    // when printing a failed Suggestions comparison. Each line is printed quoted, followed by
    // enabled, the chosen index (or "none") and change_to.
    for (const std::string& line : s.lines) *out << '"' << line << "\" ";
    *out << (s.enabled ? "enabled" : "disabled") << ", chosen " << (s.chosen ? std::to_string(*s.chosen) : "none")
         << ", change to \"" << s.change_to << "\"}";
}
}  // namespace vortan::spelling

namespace vortan::test {
namespace {

namespace fs = std::filesystem;
using namespace vortan::spelling;

// The small test list: 8-bit code page, CR LF, and no line end after its last word.
const std::string kTestWords = (fs::path(VORTAN_TEST_DATA).parent_path() / "generator" / "data" / "spelling_words.txt").string();

WordIndex test_index() {
    WordIndex index;
    EXPECT_EQ(read_word_list(kTestWords, index), "");
    return index;
}

bool correct(const WordIndex& index, std::string_view word) {
    // is_correct_word handles punctuation, numbers and hyphenated parts, and asks the lookup for
    // each piece. index.knows supplies the capital-letter rules.
    return is_correct_word(word, [&](std::string_view w) { return index.knows(w); });
}

class WordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep each test's temporary folder separate. remove_all
        // clears leftovers first.
        dir_ = fs::temp_directory_path() / ("vortan spelling " + std::to_string(::getpid()) + " " + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& bytes) const {
        // Binary mode, so the given bytes, including NULs and CR LF, land unchanged.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

TEST(SoundCode, FirstLetterKeptThenThreeDigits) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Robert", "R163"}, {"robert", "R163"}, {"Jack", "J220"},  {"Bob", "B100"},
        {"Pfister", "P123"},  // the first letter is never coded; the next one with its code still is
        {"lloyd", "L300"},    // identical neighbours collapse
        {"Ashcraft", "A226"}, {"Tymczak", "T522"}, {"a", "A000"}, {"", "000 "},
        {"don't", "D530"},    {"e.g.", "E200"},    {"éclair", "\xC3\x89" "246"},
    };
    // Robert, for example: R is kept, vowels are dropped, b→1, r→6, t→3, giving "R163". Short
    // codes are padded with zeros.
    for (const auto& [word, code] : cases) EXPECT_EQ(sound_code(word), code) << word;
}

TEST(WordIndex, FilesWordsByCodeInOrderAndOnce) {
    WordIndex index;
    // The second "robert" is a duplicate, so there are 4 words. Three of them share R163 and "cat"
    // gets its own code, giving 2 codes. Words under a code stay in insertion order.
    for (const char* word : {"robert", "report", "Robert", "robert", "cat"}) index.add(word);
    EXPECT_EQ(index.word_count(), 4u);
    EXPECT_EQ(index.code_count(), 2u);
    EXPECT_EQ(index.words_with_code("R163"), (std::vector<std::string_view>{"robert", "report", "Robert"}));
    EXPECT_EQ(index.words_with_code("r163"), index.words_with_code("R163")) << "codes are compared ignoring case";
    EXPECT_TRUE(index.words_with_code("Z000").empty());
    EXPECT_TRUE(index.holds_exactly("Robert"));
    // holds_exactly compares case as written, unlike knows.
    EXPECT_FALSE(index.holds_exactly("ROBERT"));
}

TEST(WordIndex, CapitalLetterRules) {
    const WordIndex index = test_index();
    // A listed word in small letters lets the word through in any case.
    EXPECT_TRUE(index.knows("robert"));
    EXPECT_TRUE(index.knows("Robert"));
    EXPECT_TRUE(index.knows("ROBERT"));
    // A listed word with a capital only as written.
    EXPECT_TRUE(index.knows("Paris"));
    EXPECT_FALSE(index.knows("paris"));
    EXPECT_FALSE(index.knows("PARIS"));
    // The code page's letters fold as well.
    EXPECT_TRUE(index.knows("Café"));
    EXPECT_TRUE(index.knows("CAFÉ"));
}

TEST(WordIndex, CorrectWords) {
    const WordIndex index = test_index();
    const std::vector<std::pair<std::string, bool>> cases = {
        {"don't", true},       {"don\xE2\x80\x99t", true},  // the typographic apostrophe reads as the plain one
        {"e.g.", true},        {"well-known", true},        // each part known
        {"well-knwon", false}, {"-", true},  {"--", true},  // dashes alone are punctuation
        {"42", true},          {"0", true},  {"-3", true},  {"1.5e3", true},
        {"", false},           {"  ", false}, {" cat ", true}, {"kat", false},
        {"0pen", false},
    };
    for (const auto& [word, expected] : cases) EXPECT_EQ(correct(index, word), expected) << "'" << word << "'";
}

TEST_F(WordFileTest, LineEndsCodePagesAndTheLastLine) {
    // The test list: 8-bit code page, CR LF, and no line end after "zebra".
    const WordIndex cp1252 = test_index();
    EXPECT_TRUE(cp1252.knows("zebra"));
    EXPECT_TRUE(cp1252.knows("café"));
    // The CR of each CR LF is stripped, so no stored word ends in "\r".
    EXPECT_FALSE(cp1252.knows("zebra\r"));

    WordIndex utf8;
    // A leading UTF-8 byte-order mark is skipped, blank lines are dropped and surrounding spaces
    // are trimmed, which leaves 4 words.
    EXPECT_EQ(read_word_list(write("utf8", "\xEF\xBB\xBF" "naïve\ncafé\n\n  spaced  \nlast"), utf8), "");
    for (const char* word : {"naïve", "café", "spaced", "last"}) EXPECT_TRUE(utf8.knows(word)) << word;
    EXPECT_EQ(utf8.word_count(), 4u) << "blank lines are no words";
    EXPECT_FALSE(utf8.knows("na\xEF\xBF\xBDve"));

    WordIndex mixed;
    // Lines ending in LF and in CR LF can mix in one file.
    EXPECT_EQ(read_word_list(write("mixed", "one\r\ntwo\nthree\r\n"), mixed), "");
    EXPECT_EQ(mixed.word_count(), 3u);
    EXPECT_TRUE(mixed.knows("two"));
}

TEST_F(WordFileTest, ProgressInBlocksUpToAHundred) {
    std::string many;
    for (int i = 0; i < 30000; ++i) many += "word" + std::to_string(i) + "\r\n";
    WordIndex index;
    std::vector<int> reported;
    EXPECT_EQ(read_word_list(write("many", many), index, [&](int percent) { reported.push_back(percent); }), "");
    // The 30000 lines come to 318890 bytes. 318890 / 65536 + 2 = 6, so the test expects at least
    // one report per 64 KiB block plus the 0 and the 100.
    ASSERT_GE(reported.size(), many.size() / 65536 + 2);
    EXPECT_EQ(reported.front(), 0);
    EXPECT_EQ(reported.back(), 100);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(index.word_count(), 30000u);
}

TEST_F(WordFileTest, UnreadableListsSayWhy) {
    WordIndex index;
    EXPECT_EQ(read_word_list((dir_ / "missing.txt").string(), index), "No such file or directory");
    EXPECT_EQ(read_word_list(dir_.string(), index), "it is a folder, not a file");
    // A NUL byte marks the file as not a word list. None of the three failures adds a word to the
    // index.
    EXPECT_EQ(read_word_list(write("binary", std::string("abc\0def", 7)), index), "it is not a list of words");
    EXPECT_EQ(index.word_count(), 0u);
}

TEST_F(WordFileTest, UserWordsAreWrittenOnceAndKeepTheFileCodePage) {
    const std::string path = (dir_ / "data" / "vortan" / "added-words.txt").string();
    // The folders are created on the first add. A word already in the file is not written again,
    // and no error is returned for it.
    EXPECT_EQ(add_user_word(path, "glorbnax"), "");
    EXPECT_EQ(add_user_word(path, "glorbnax"), "");
    EXPECT_EQ(add_user_word(path, "Fenwick"), "");
    EXPECT_EQ(add_user_word(path, "crème"), "");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A new file gets the 8-bit code page, so "crème" is written with a single byte for its
    // accented letter.
    EXPECT_EQ(bytes, "glorbnax\r\nFenwick\r\ncr\xE8me\r\n");
    WordIndex index;
    EXPECT_EQ(read_word_list(path, index), "");
    EXPECT_TRUE(index.knows("crème"));

    // A file that holds UTF-8 stays UTF-8; one without a last line end gets one.
    const std::string utf8 = write("utf8-words", "naïve");
    EXPECT_EQ(add_user_word(utf8, "crème"), "");
    std::ifstream again(utf8, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()),
              "naïve\r\ncrème\r\n");

    // An empty path, and a path that runs through a plain file, both return an error text.
    EXPECT_NE(add_user_word("", "word"), "");
    const std::string blocked = write("not-a-folder", "x");
    EXPECT_NE(add_user_word(blocked + "/vortan/added-words.txt", "word"), "");
}

TEST(UserWordsPath, DataFolderThenHome) {
    const auto env = [](std::string data, std::string home) {
        return [data, home](const char* name) -> const char* {
            if (std::string(name) == "XDG_DATA_HOME") return data.empty() ? nullptr : data.c_str();
            if (std::string(name) == "HOME") return home.empty() ? nullptr : home.c_str();
            return nullptr;
        };
    };
    EXPECT_EQ(user_words_path(env("/data", "/home/ann")), "/data/vortan/added-words.txt");
    EXPECT_EQ(user_words_path(env("", "/home/ann")), "/home/ann/.local/share/vortan/added-words.txt");
    // With neither variable set there is no path, and the result is empty.
    EXPECT_EQ(user_words_path(env("", "")), "");
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::size_t from = 0;
    // next_word searches from the given offset and returns nullopt when no word is left. Moving
    // past each span keeps the scan going forward.
    while (auto span = next_word(text, from)) {
        words.emplace_back(text.substr(span->start, span->length));
        from = span->start + span->length;
    }
    return words;
}

TEST(WordScan, DividesTextsIntoWords) {
    using Words = std::vector<std::string>;
    const std::vector<std::pair<std::string, Words>> cases = {
        {"The cat sat.", {"The", "cat", "sat"}},
        {"Don't stop; it's 'quoted'.", {"Don't", "stop", "it's", "quoted"}},
        {"don\xE2\x80\x99t", {"don\xE2\x80\x99t"}},
        {"Bring e.g. a lamp, i.e. light", {"Bring", "e.g.", "a", "lamp", "i.e.", "light"}},
        {"a well-known fact", {"a", "well-known", "fact"}},
        {"the 3rd of 42 doors", {"the", "3rd", "of", "42", "doors"}},
        {"U.S.A. end", {"U.S.A", "end"}},
        {"x' 'y", {"x", "y"}},
        {"café au lait", {"café", "au", "lait"}},
        {"wait\xE2\x80\x94" "then", {"wait", "then"}},  // an em dash divides
        {"<b>bold</b> %object%", {"b", "bold", "b", "object"}},
        {"", {}},
        {"  ...  ", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text), expected) << text;
}

TEST(WordScan, NumbersAndOrdinalsAreNeverChecked) {
    for (const char* word : {"3rd", "42", "1920s", "-5", "007"}) EXPECT_FALSE(worth_checking(word)) << word;
    // "0th", a bare "0" and a lone "-" are still passed to the check, where is_correct_word
    // accepts "0" and "-".
    for (const char* word : {"third", "0th", "0", "-", "well-known"}) EXPECT_TRUE(worth_checking(word)) << word;

    const WordIndex index = test_index();
    const auto is_correct = [&](std::string_view w) { return correct(index, w); };
    const std::string text = "The 3rd door and 42 steps lead down, e.g. into the cellar; don't see well-known ghosts";
    std::vector<std::string> unknown;
    std::size_t from = 0;
    // next_unknown_word skips words that are not worth checking or that the callable accepts. Here
    // only "ghosts" is left, since the small list has no plurals.
    while (auto span = next_unknown_word(text, from, is_correct)) {
        unknown.push_back(text.substr(span->start, span->length));
        from = span->start + span->length;
    }
    EXPECT_EQ(unknown, std::vector<std::string>{"ghosts"});
}

TEST(Suggestions, RankedAsTheWordListGivesThem) {
    const WordIndex index = test_index();
    // paris: Paris alone, preselected.
    EXPECT_EQ(list_alternates("paris", index), (Suggestions{{"Paris"}, true, 0, "Paris"}));
    // The first word with the longest start in common is preselected.
    EXPECT_EQ(list_alternates("reprt", index), (Suggestions{{"robert", "report"}, true, 1, "report"}));
    EXPECT_EQ(list_alternates("Robrt", index), (Suggestions{{"robert", "report"}, true, 0, "robert"}));
    // No word shares the first letter as written: nothing preselected.
    EXPECT_EQ(list_alternates("pariss", index), (Suggestions{{"Paris"}, true, std::nullopt, "pariss"}));
    // No word of that sound at all.
    EXPECT_EQ(list_alternates("Xyzzy", index), (Suggestions{{"No Suggestions"}, false, std::nullopt, "Xyzzy"}));
    // A blank word gives a default-constructed Suggestions.
    EXPECT_EQ(list_alternates("  ", index), Suggestions{});
}

// The system's word list, when it is installed: it reads whole, every word
// of it is known, and the rules hold on real words.
TEST(SystemWordList, AmericanEnglish) {
    // The test is skipped, not failed, when the system list is absent.
    if (!fs::exists(kDefaultDictionary)) GTEST_SKIP() << kDefaultDictionary << " is not installed";
    WordIndex index;
    ASSERT_EQ(read_word_list(kDefaultDictionary, index), "");
    EXPECT_GT(index.word_count(), 50000u);
    std::ifstream list(kDefaultDictionary);
    std::size_t unknown = 0;
    // Every non-empty line of the list must pass the full check. That covers its own apostrophes,
    // capitals and hyphens.
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && !correct(index, line)) ++unknown;
    EXPECT_EQ(unknown, 0u);
    for (const char* word : {"Robert", "Paris", "don't", "The", "colors", "well-known"})
        EXPECT_TRUE(correct(index, word)) << word;
    for (const char* word : {"paris", "teh", "colour"}) EXPECT_FALSE(correct(index, word)) << word;
    const Suggestions colour = list_alternates("colour", index);
    ASSERT_TRUE(colour.chosen);
    // Only the first four letters are checked, so the test holds for any preselected "colo…" word.
    EXPECT_EQ(colour.change_to.substr(0, 4), "colo");
}

}  // namespace
}  // namespace vortan::test
