// Find over the list windows' lines: the order of the kinds, the joined
// prefix and name of objects, Match Case, "Find Next" after a change of the
// text, and the two messages.
#include <gtest/gtest.h>

#include "generator/record_search.h"

namespace vortan::test {
namespace {

Adventure searched_adventure() {
    Adventure adv;
    for (const char* name : {"Lamp Room", "Cellar"}) {
        Room room;
        room.short_desc = name;
        adv.rooms.push_back(room);
    }
    for (const char* name : {"brass lamp", "rope", "lamp oil"}) {
        Object ob;
        ob.prefix = "a";
        ob.name = name;
        adv.objects.push_back(ob);
    }
    Task light;
    light.commands[0] = "light lamp";
    light.commands[1] = "rope trick";  // only the first command is searched
    adv.tasks = {light};
    Event dusk;
    dusk.name = "Lamps go out";
    adv.events = {dusk};
    Character keeper;
    keeper.name = "Old Ropey";
    adv.characters = {keeper};
    return adv;
}

FoundRecord at(RecordKind kind, int index) { return FoundRecord{kind, index}; }

TEST(RecordSearchTest, PrefixAndNameAreSearchedJoinedWithoutTheBlank) {
    const Adventure adv = searched_adventure();
    EXPECT_EQ(searched_text(adv, RecordKind::kObject, 0), "abrass lamp");
    RecordSearch search;
    // "a brass" spans the blank between prefix and name: not found.
    SearchOutcome outcome = search.find_next(adv, "a brass", false);
    EXPECT_FALSE(outcome.found);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Search text is not found");
    EXPECT_EQ(outcome.message->icon, Icon::kWarning);
    EXPECT_EQ(search.find_next(adv, "abrass", false).found, at(RecordKind::kObject, 0));
    search.text_changed();
    EXPECT_EQ(search.find_next(adv, "brass", false).found, at(RecordKind::kObject, 0));
}

TEST(RecordSearchTest, FindNextGoesThroughTheKindsInOrderThenSaysNoMore) {
    const Adventure adv = searched_adventure();
    RecordSearch search;
    const std::vector<FoundRecord> expected = {at(RecordKind::kRoom, 0), at(RecordKind::kObject, 0),
                                               at(RecordKind::kObject, 2), at(RecordKind::kTask, 0),
                                               at(RecordKind::kEvent, 0)};
    for (const FoundRecord& record : expected) {
        const SearchOutcome outcome = search.find_next(adv, "lamp", false);
        EXPECT_EQ(outcome.found, record);
        EXPECT_FALSE(outcome.message);
    }
    const SearchOutcome end = search.find_next(adv, "lamp", false);
    EXPECT_FALSE(end.found);
    ASSERT_TRUE(end.message);
    EXPECT_EQ(end.message->text, "No more references found");
    // The search starts over with the rooms, and the found flag is cleared.
    EXPECT_EQ(search.kind(), RecordKind::kRoom);
    EXPECT_FALSE(search.found_since_start());
    EXPECT_EQ(search.find_next(adv, "lamp", false).found, at(RecordKind::kRoom, 0));
}

TEST(RecordSearchTest, MatchCaseComparesExactlyOtherwiseBothSidesInLowerCase) {
    Adventure adv = searched_adventure();
    adv.characters[0].name = "Ölaf the keeper";
    RecordSearch search;
    EXPECT_EQ(search.find_next(adv, "ROPE", false).found, at(RecordKind::kObject, 1));
    RecordSearch exact;
    EXPECT_EQ(exact.find_next(adv, "ROPE", true).message->text, "Search text is not found");
    EXPECT_EQ(exact.find_next(adv, "rope", true).found, at(RecordKind::kObject, 1));
    // Letters beyond ASCII are lowered too.
    RecordSearch accented;
    EXPECT_EQ(accented.find_next(adv, "ÖLAF", false).found, at(RecordKind::kCharacter, 0));
}

TEST(RecordSearchTest, ChangingTheTextSearchesTheCurrentKindAgainFromItsFirstRecord) {
    const Adventure adv = searched_adventure();
    RecordSearch search;
    EXPECT_EQ(search.find_next(adv, "oil", false).found, at(RecordKind::kObject, 2));
    // "Cellar" would match among the rooms, but the search stays with the
    // objects, from the first one, and never goes back to the rooms.
    search.text_changed();
    EXPECT_EQ(search.kind(), RecordKind::kObject);
    EXPECT_EQ(search.next_index(), 0);
    EXPECT_EQ(search.find_next(adv, "a", false).found, at(RecordKind::kObject, 0));
    EXPECT_EQ(search.find_next(adv, "cellar", false).message->text, "No more references found");
    EXPECT_EQ(search.find_next(adv, "cellar", false).found, at(RecordKind::kRoom, 1));
}

TEST(RecordSearchTest, TheHistoryKeepsEachTextOnceSorted) {
    const Adventure adv = searched_adventure();
    RecordSearch search;
    for (const char* text : {"rope", "Lamp", "lamp", "rope", "cellar"}) search.find_next(adv, text, false);
    EXPECT_EQ(search.history(), (std::vector<std::string>{"cellar", "Lamp", "lamp", "rope"}));
}

}  // namespace
}  // namespace vortan::test
