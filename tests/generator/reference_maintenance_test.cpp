// For each kind of record: plant one reference of every kind naming the
// record before, the record at and the record after the one that a change
// removes (or where it inserts), make the change, and check each reference:
// still naming the same record, or removed/cleared when its record is gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/editing.h"
#include "model/taf_body.h"
#include "probes.h"
#include "rich_adventure.h"

namespace vortan::test {
namespace {

// One change to the sample, plus the probes that plant references to the record kind it affects.
// The three positions are where the probes aim, and Renumbering is the mapping from old positions
// to new ones that the change should cause.
struct Case {
    std::string name;
    std::vector<Probe> probes;
    std::array<int, 3> positions;  // before, at, after, in the changed numbering
    Renumbering expected;          // how that numbering changes
    std::function<void(Document&)> change;
};

// One probe at one of a case's three positions. cases() is flattened into these so that each one
// runs as its own named test.
struct Instance {
    std::string name;
    Probe probe;
    int position;
    Renumbering expected;
    std::function<void(Document&)> change;
};

// Position of an object in a class list, counted here independently of the
// code under test.
int position_in(const Adventure& adv, int index, ObjectClass cls) {
    // The table is indexed by the ObjectClass value, so its order must follow the enumerators.
    // sublist_position gives -1 for an object outside the class, as the joiner check relies on.
    static const SubList kList[] = {SubList::kDynamic, SubList::kWearables, SubList::kContainers,
                                    SubList::kSurfaces, SubList::kOpenable, SubList::kSitStand,
                                    SubList::kLieOn};
    return sublist_position(adv, index, kList[static_cast<int>(cls)]);
}

// Indexed the same way as kList. The result only forms the suffix of the test names.
const char* class_name(ObjectClass cls) {
    static const char* const kNames[] = {"dynamic", "wearable", "container", "surface",
                                         "openable", "sit_stand", "lie_on"};
    return kNames[static_cast<int>(cls)];
}

// The green box without (or the given object with) one class.
Object without_class(Object ob, ObjectClass cls) {
    // The sit_lie values 1 and 2 select the two seat classes. Removing one class therefore sets
    // the value that selects the other. For the dynamic class, the object is made static and
    // present_in is filled with six zeros.
    switch (cls) {
    case ObjectClass::kDynamic: ob.is_static = 1; ob.present_in.assign(6, 0); break;
    case ObjectClass::kWearable: ob.wearable = 0; break;
    case ObjectClass::kContainer: ob.container = 0; break;
    case ObjectClass::kSurface: ob.surface = 0; break;
    case ObjectClass::kOpenable: ob.open_state = 0; break;
    case ObjectClass::kSitStand: ob.sit_lie = 2; break;
    case ObjectClass::kLieOn: ob.sit_lie = 1; break;
    }
    return ob;
}
// Joining the dynamic class also gives the object a location and a parent of 0. Joining the
// container class also sets a capacity.
Object with_class(Object ob, ObjectClass cls) {
    switch (cls) {
    case ObjectClass::kDynamic: ob.is_static = 0; ob.location = 3 + kKitchen; ob.parent = 0; break;
    case ObjectClass::kWearable: ob.wearable = 1; break;
    case ObjectClass::kContainer: ob.container = 1; ob.capacity = 22; break;
    case ObjectClass::kSurface: ob.surface = 1; break;
    case ObjectClass::kOpenable: ob.open_state = 5; break;
    case ObjectClass::kSitStand: ob.sit_lie = 1; break;
    case ObjectClass::kLieOn: ob.sit_lie = 2; break;
    }
    return ob;
}

// Positions come from the unchanged sample. For each object class, three cases share the same
// positions. In two of them the green box's position is removed: it is deleted, or it leaves the
// class. In the third, a joiner takes the green box's position, which is an insertion there.
std::vector<Case> cases() {
    const Adventure base = rich_adventure();
    std::vector<Case> out = {
        {"delete_room_3", room_probes(), {1, 2, 3}, Renumbering::removal(2),
         [](Document& d) { ASSERT_TRUE(delete_room(d, kCellar)); }},
        {"delete_task_3", task_probes(), {1, 2, 3}, Renumbering::removal(2),
         [](Document& d) { ASSERT_TRUE(delete_task(d, 2)); }},
        {"insert_task_before_3", task_probes(), {1, 2, 3}, Renumbering::insertion(2),
         [](Document& d) { ASSERT_TRUE(insert_task(d, 2)); }},
        {"duplicate_task_3", task_probes(), {1, 2, 3}, Renumbering::insertion(3),
         [](Document& d) { ASSERT_TRUE(duplicate_task(d, 2)); }},
        {"delete_character_bob", character_probes(), {0, 1, 2}, Renumbering::removal(1),
         [](Document& d) { ASSERT_TRUE(delete_character(d, 1)); }},
        {"delete_variable_bananas", variable_probes(), {0, 1, 2}, Renumbering::removal(1),
         [](Document& d) { ASSERT_TRUE(delete_variable(d, 1)); }},
        {"delete_group_outside", room_group_probes(), {0, 1, 2}, Renumbering::removal(1),
         [](Document& d) { ASSERT_TRUE(delete_room_group(d, 1)); }},
        {"delete_green_box_table_number", object_table_probes(), {kRedBox, kGreenBox, kBlueBox},
         Renumbering::removal(kGreenBox), [](Document& d) { ASSERT_TRUE(delete_object(d, kGreenBox)); }},
    };
    for (ObjectClass cls : kAllObjectClasses) {
        const std::array<int, 3> boxes{position_in(base, kRedBox, cls), position_in(base, kGreenBox, cls),
                                       position_in(base, kBlueBox, cls)};
        const std::string suffix = class_name(cls);
        out.push_back({"delete_green_box_" + suffix, class_probes(cls), boxes,
                       Renumbering::removal(boxes[1]),
                       [](Document& d) { ASSERT_TRUE(delete_object(d, kGreenBox)); }});
        out.push_back({"green_box_leaves_" + suffix, class_probes(cls), boxes,
                       Renumbering::removal(boxes[1]), [cls](Document& d) {
                           const Object edited = without_class(d.adventure.objects[kGreenBox], cls);
                           ASSERT_TRUE(edit_object(d, kGreenBox, edited));
                       }});
        // The coin (dynamic only) or, for the dynamic class, the static vase
        // joins the class between the red and the green box.
        const int joiner = cls == ObjectClass::kDynamic ? kVase : kCoin;
        // This precondition makes "joins" a true insertion: the joiner must be outside the class
        // before the change.
        EXPECT_EQ(position_in(base, joiner, cls), -1);
        out.push_back({"joins_" + suffix, class_probes(cls), boxes,
                       Renumbering::insertion(boxes[1]), [cls, joiner](Document& d) {
                           const Object edited = with_class(d.adventure.objects[static_cast<size_t>(joiner)], cls);
                           ASSERT_TRUE(edit_object(d, joiner, edited));
                       }});
    }
    return out;
}

// The result is the cross product of cases, their probes and the three roles. Each test name joins
// the three parts with "__", which is why names must be unique and usable as test names.
std::vector<Instance> instances() {
    static const char* const kRoles[] = {"before", "at", "after"};
    std::vector<Instance> out;
    for (const Case& c : cases())
        for (const Probe& p : c.probes)
            for (int role = 0; role < 3; ++role)
                out.push_back({c.name + "__" + p.name + "__" + kRoles[role], p,
                               c.positions[static_cast<size_t>(role)], c.expected, c.change});
    return out;
}

// Test names say everything; keep gtest from dumping the bytes.
void PrintTo(const Instance& it, std::ostream* os) { *os << it.name; }

class ReferenceMaintenance : public ::testing::TestWithParam<Instance> {};

// The probe plants its encoded position and reads it back, and the sample must stay sound. After
// the change, the document must be marked modified and still pass the check. The expected reading
// is then worked out from the Renumbering.
TEST_P(ReferenceMaintenance, ReferenceFollowsItsRecord) {
    const Instance& it = GetParam();
    Document doc{rich_adventure()};
    it.probe.plant(doc.adventure, it.probe.encode(it.position));
    const Reading planted = it.probe.read(doc.adventure);
    ASSERT_TRUE(planted.has_value());
    ASSERT_NO_THROW(check_stored_references(doc.adventure)) << "the probe itself is sound";

    it.change(doc);
    EXPECT_TRUE(doc.modified);
    EXPECT_NO_THROW(check_stored_references(doc.adventure)) << "nothing refers past a table";

    const int moved_to = it.expected.map(it.position);
    Reading expected = it.probe.gone;
    // A negative mapped position means the record is gone, so the probe must read its gone value.
    // Otherwise the planted reading is kept, and only its first element is re-encoded at the new
    // position.
    if (moved_to >= 0) {
        expected = planted;
        expected->front() = it.probe.encode(moved_to);
    }
    EXPECT_EQ(it.probe.read(doc.adventure), expected);
}

// The lambda turns each Instance name into a test name. A duplicate or invalid name would be
// rejected when the suite is registered.
INSTANTIATE_TEST_SUITE_P(AllKinds, ReferenceMaintenance, ::testing::ValuesIn(instances()),
                         [](const ::testing::TestParamInfo<Instance>& info) { return info.param.name; });

}  // namespace
}  // namespace vortan::test
