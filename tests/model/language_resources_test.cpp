#include "model/language_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vortan {
namespace {

using Resources = std::vector<LanguageResource>;

struct RewordCase {
    const char* name;
    Resources resources;
    std::string text;
    std::string expected;
};

class RewordTest : public ::testing::TestWithParam<RewordCase> {};

TEST_P(RewordTest, Rewords) {
    const RewordCase& c = GetParam();
    EXPECT_EQ(apply_language_resources(c.text, c.resources), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RewordTest,
    ::testing::Values(
        RewordCase{"NoResources", {}, "There is nothing of interest here.",
                   "There is nothing of interest here."},
        RewordCase{"BuiltInMessage",
                   {{"You can't go in that direction", "Dorthin kannst du nicht gehen"}},
                   "You can't go in that direction.", "Dorthin kannst du nicht gehen."},
        // The longer find goes first, whatever the order of the list.
        RewordCase{"LongestFirst", {{"the", "le"}, {"the door", "la porte"}},
                   "Open the door and the box.", "Open la porte and le box."},
        RewordCase{"LongestFirstSorted", {{"the door", "la porte"}, {"the", "le"}},
                   "Open the door and the box.", "Open la porte and le box."},
        // Equal lengths keep the order of the list.
        RewordCase{"EqualLengthsFileOrder", {{"ab", "1"}, {"bc", "2"}}, "abc", "1c"},
        RewordCase{"EqualLengthsFileOrderSwapped", {{"bc", "2"}, {"ab", "1"}}, "abc", "a2"},
        // Every occurrence; case-sensitive; leading blanks are part of the find.
        RewordCase{"EveryOccurrence", {{"cat", "dog"}}, "cat, cat and Cat", "dog, dog and Cat"},
        RewordCase{"LeadingBlanks", {{"  Also here", "  Ebenfalls hier"}},
                   "A lamp.  Also here is a box.", "A lamp.  Ebenfalls hier is a box."},
        // A replacement holding its own find is not replaced again.
        RewordCase{"ReplaceHoldsFind", {{"a", "aa"}}, "banana", "baanaanaa"},
        // A shorter entry works on the result of the longer ones.
        RewordCase{"LaterEntriesSeeEarlierResults", {{"can't", "cannot"}, {"not", "NOT"}},
                   "You can't.", "You canNOT."},
        RewordCase{"EmptyFindIgnored", {{"", "x"}, {"b", "c"}}, "abc", "acc"},
        RewordCase{"EmptyReplaceDeletes", {{" really", ""}}, "It is really dark.", "It is dark."},
        RewordCase{"NonAscii", {{"café", "Kaffee"}, {"caf", "X"}}, "Le café, le caf.",
                   "Le Kaffee, le X."}),
    [](const ::testing::TestParamInfo<RewordCase>& info) { return info.param.name; });

TEST(LanguageResources, FindLengthCountsCharacters) {
    EXPECT_EQ(find_length(""), 0u);
    EXPECT_EQ(find_length("door"), 4u);
    EXPECT_EQ(find_length("caf\xC3\xA9"), 4u);    // é is two bytes
    EXPECT_EQ(find_length("\xE2\x82\xAC" "5"), 2u);  // € is three bytes
}

TEST(LanguageResources, SortIsStableByDecreasingLength) {
    Resources list{{"a", "1"}, {"the door", "2"}, {"b", "3"}, {"caf\xC3\xA9", "4"},
                   {"cafes", "5"}, {"the", "6"}, {"x", "7"}};
    sort_language_resources(list);
    std::vector<std::string> replaces;
    for (const auto& r : list) replaces.push_back(r.replace);
    EXPECT_EQ(replaces, (std::vector<std::string>{"2", "5", "4", "6", "1", "3", "7"}));
}

TEST(LanguageResources, GrowthIsBounded) {
    Resources list{{"a", std::string(1000, 'a')}};
    std::string text(10000, 'a');
    std::string once = apply_language_resources(text, list);
    EXPECT_LE(once.size(), kMaxReworded);
    EXPECT_GT(once.size(), kMaxReworded - 1000);
    // Whatever was not reworded is kept as it stood.
    EXPECT_EQ(once.find_first_not_of('a'), std::string::npos);

    // Chained growth of several entries stops at the bound as well.
    Resources chain{{"bbbb", std::string(200, 'c')}, {"ccc", std::string(300, 'd')},
                    {"dd", std::string(400, 'e')}, {"e", std::string(500, 'f')}};
    std::string grown = apply_language_resources(std::string(100, 'b'), chain);
    EXPECT_LE(grown.size(), kMaxReworded);
}

}  // namespace
}  // namespace vortan
