// The control panel's rules: usable directions, what the lists offer, and
// the commands the buttons type.
#include <gtest/gtest.h>

#include <map>

#include "adventure_builder.h"
#include "runner/tools/control_panel.h"
#include "runner/world/movement.h"

namespace vortan::testing {
namespace {

using runner::PanelList;

// Hall (1) with the kitchen (2) east, a locked study (3) north behind task
// "unlock door", the garden (4) north-east, a cellar (5) down from the
// kitchen; a cupboard (6) beyond the cellar never visited, and the attic (7)
// reached only through the unvisited cupboard.
struct House {
    AdventureBuilder b;
    int hall = b.room("Hall");
    int kitchen = b.room("<b>Kitchen</b>");
    int study = b.room("Study");
    int garden = b.room("Garden");
    int cellar = b.room("Cellar");
    int cupboard = b.room("Cupboard");
    int attic = b.room("Attic");
    int unlock = b.task("unlock door");
    int lamp = b.object("a brass", "lamp", 1);
    int box = b.object("a", "box", 1);
    int coin = b.object("a", "coin", loc::kInside, box);
    int tray = b.object("a", "tray", 2);
    int cup = b.object("a", "cup", loc::kOn, tray);
    int ring = b.object("a", "ring", loc::kHeld);
    int hat = b.object("a", "hat", loc::kHeld);
    int scarf = b.object("a", "scarf", loc::kWorn);
    int ghost = b.object("a", "ghost", 1);  // never seen
    int statue = b.fixture("a", "statue", {1});
    int pebble = b.object("a", "pebble", loc::kOn, statue);
    House() {
        b.exit(hall, Direction::kEast, kitchen);
        b.exit(kitchen, Direction::kWest, hall);
        b.exit(hall, Direction::kNorth, study, unlock, 0);
        b.exit(hall, Direction::kNorthEast, garden);
        b.exit(kitchen, Direction::kDown, cellar);
        b.exit(cellar, Direction::kIn, cupboard);
        b.exit(cupboard, Direction::kUp, attic);
        for (int room : {hall, kitchen, study, garden, cellar, attic}) b.room_at(room).visited = 1;
        for (int ob : {lamp, box, coin, tray, cup, ring, hat, scarf, statue, pebble}) b.object_at(ob).seen = 1;
        b.object_at(hat).wearable = 1;
        b.object_at(scarf).wearable = 1;
        b.object_at(box).container = 1;
        b.object_at(box).open_state = 6;
        b.object_at(statue).surface = 1;
        b.character("Cook", kitchen);
        b.character("Butler", hall);
        b.adv.eight_point = 1;
    }
};

std::vector<bool> flags(const Adventure& adv) {
    const auto enabled = runner::enabled_direction_buttons(adv);
    return std::vector<bool>(enabled.begin(), enabled.end());
}

TEST(ControlPanelRules, DirectionButtonsFollowThePassableExits) {
    House h;
    Adventure adv = h.b.build();
    adv.player.room = 1;
    //                      N      E     S      W      U      D      In     Out    NE    SE     SW     NW
    EXPECT_EQ(flags(adv), (std::vector<bool>{false, true, false, false, false, false, false, false, true, false, false, false}));
    adv.tasks[0].done = 1;  // the study's door opens
    EXPECT_TRUE(flags(adv)[kNorth]);
    adv.eight_point = 0;  // no diagonals in a four-point adventure
    EXPECT_FALSE(flags(adv)[kNorthEast]);
    adv.player.room = 2;
    EXPECT_EQ(flags(adv), (std::vector<bool>{false, false, false, true, false, true, false, false, false, false, false, false}));
}

TEST(ControlPanelRules, ListsOfferWhatTheCommandCanTake) {
    House h;
    Adventure adv = h.b.build();
    adv.player.room = 1;
    using Entries = std::vector<std::string>;
    const Entries examine = runner::panel_list(adv, PanelList::kExamine);
    EXPECT_EQ(examine, (Entries{"Butler", "a box", "a brass lamp", "a coin", "a hat", "a pebble", "a ring",
                                "a scarf", "a statue"}));
    EXPECT_NE(std::find(examine.begin(), examine.end(), "Butler"), examine.end());
    EXPECT_EQ(std::find(examine.begin(), examine.end(), "Cook"), examine.end());
    EXPECT_EQ(std::find(examine.begin(), examine.end(), "a ghost"), examine.end());
    // Lying here, or in or on something that is here; never what is fixed.
    EXPECT_EQ(runner::panel_list(adv, PanelList::kPickUp), (Entries{"a box", "a brass lamp", "a coin", "a pebble"}));
    EXPECT_EQ(runner::panel_list(adv, PanelList::kPutDown), (Entries{"a hat", "a ring"}));
    EXPECT_EQ(runner::panel_list(adv, PanelList::kWear), (Entries{"a hat"}));
    EXPECT_EQ(runner::panel_list(adv, PanelList::kRemove), (Entries{"a scarf"}));
    adv.player.room = 2;
    EXPECT_EQ(runner::panel_list(adv, PanelList::kPickUp), (Entries{"a cup", "a tray"}));
}

TEST(ControlPanelRules, GotoOffersVisitedRoomsWithinReach) {
    House h;
    Adventure adv = h.b.build();
    adv.player.room = 1;
    // The study is shut; the attic lies beyond a room never visited, which is
    // passed through but not offered.
    EXPECT_EQ(runner::panel_list(adv, PanelList::kGoto),
              (std::vector<std::string>{"Attic", "Cellar", "Garden", "Kitchen"}));
    adv.tasks[0].done = 1;
    EXPECT_EQ(runner::panel_list(adv, PanelList::kGoto).size(), 5u);
}

TEST(ControlPanelRules, TheCommandsTyped) {
    struct Case { PanelList list; const char* entry; const char* command; };
    const Case cases[] = {
        {PanelList::kExamine, "a brass lamp", "Examine a brass lamp"},
        {PanelList::kPickUp, "a coin", "Pick up a coin"},
        {PanelList::kPutDown, "a ring", "Put down a ring"},
        {PanelList::kWear, "a hat", "Wear a hat"},
        {PanelList::kRemove, "a scarf", "Remove a scarf"},
        {PanelList::kGoto, "Great Hall", "Goto great hall"},
    };
    for (const Case& c : cases) EXPECT_EQ(runner::panel_list_command(c.list, c.entry), c.command);
    std::map<std::string, std::string> typed;
    for (const runner::PanelButton& button : runner::panel_buttons()) typed[button.caption] = button.command;
    EXPECT_EQ(typed.size(), 15u);
    EXPECT_EQ(typed["NE"], "NorthEast");
    EXPECT_EQ(typed["SE"], "SouthEast");
    EXPECT_EQ(typed["SW"], "SouthWest");
    EXPECT_EQ(typed["NW"], "NorthWest");
    EXPECT_EQ(typed["North"], "North");
    EXPECT_EQ(typed["Help"], "Help");
}

}  // namespace
}  // namespace vortan::testing
