/*
 * Holds the control panel's fixed button tables and builds the lists behind its list buttons.
 * panel_list tests every object against the rule of the chosen list, adds characters or reachable
 * visited rooms, and sorts the result. panel_list_command turns the entry the player picks into a
 * command that begins with the button's verb.
 */
#include "runner/tools/control_panel.h"

#include <algorithm>

#include "runner/text/sentences.h"
#include "runner/world/travel.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

// An empty prefix leaves the name alone; otherwise one blank joins them, so "a" and "lamp" make "a
// lamp".
std::string prefixed_name(const Object& obj) { return obj.prefix.empty() ? obj.name : obj.prefix + " " + obj.name; }

bool lies_in_room(const Adventure& adv, int ob, int room) {
    const Object& obj = adv.objects[static_cast<size_t>(ob)];
    // Whether a static object is present is asked of static_present_in, not read from its
    // location.
    if (obj.is_static) return static_present_in(adv, ob, room);
    return obj.location == room;
}

std::string lower(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

}  // namespace

const std::vector<PanelButton>& panel_buttons() {
    // Built once, on the first call; the returned reference stays valid afterwards.
    static const std::vector<PanelButton> buttons = {
        {"North", "North", kNorth},     {"East", "East", kEast},           {"South", "South", kSouth},
        {"West", "West", kWest},        {"Up", "Up", kUp},                 {"Down", "Down", kDown},
        {"In", "In", kIn},              {"Out", "Out", kOut},              {"NE", "NorthEast", kNorthEast},
        {"SE", "SouthEast", kSouthEast}, {"SW", "SouthWest", kSouthWest}, {"NW", "NorthWest", kNorthWest},
        {"Look", "Look", -1},           {"Inventory", "Inventory", -1},    {"Help", "Help", -1},
    };
    return buttons;
}

const std::vector<PanelListButton>& panel_list_buttons() {
    static const std::vector<PanelListButton> buttons = {
        {PanelList::kExamine, "Examine"}, {PanelList::kPickUp, "Pick Up"}, {PanelList::kPutDown, "Put down"},
        {PanelList::kWear, "Wear"},       {PanelList::kRemove, "Remove"},  {PanelList::kGoto, "Goto"},
    };
    return buttons;
}

std::vector<std::string> panel_list(const Adventure& adv, PanelList list) {
    std::vector<std::string> entries;
    const int room = adv.player.room;
    const int objects = static_cast<int>(adv.objects.size());
    // The Goto list takes no objects, so the object scan is skipped for it.
    for (int ob = 0; ob < objects && list != PanelList::kGoto; ++ob) {
        const Object& obj = adv.objects[static_cast<size_t>(ob)];
        bool offered = false;
        switch (list) {
        case PanelList::kExamine: offered = obj.seen && object_in_sight(adv, ob); break;
        case PanelList::kPickUp: {
            if (!obj.seen || obj.is_static) break;
            const bool in_something = obj.location == loc::kInside || obj.location == loc::kOn;
            // An object counts when it lies in the room, or sits inside or on a valid parent that
            // lies in the room; only one level of nesting is checked.
            offered = obj.location == room ||
                      (in_something && valid_object(adv, obj.parent) && lies_in_room(adv, obj.parent, room));
            break;
        }
        case PanelList::kPutDown: offered = obj.location == loc::kHeld && !obj.is_static; break;
        case PanelList::kWear: offered = obj.location == loc::kHeld && !obj.is_static && obj.wearable; break;
        case PanelList::kRemove: offered = obj.location == loc::kWorn && !obj.is_static; break;
        case PanelList::kGoto: break;
        }
        if (offered) entries.push_back(prefixed_name(obj));
    }
    // Characters in the room are added whether seen or not, and none are added when the player's
    // room is 0.
    if (list == PanelList::kExamine)
        for (const Character& ch : adv.characters)
            if (ch.location == room && room != 0) entries.push_back(ch.name);
    // Rooms reachable from here that were visited, listed by short description with tags removed.
    if (list == PanelList::kGoto)
        for (int dest : reachable_visited_rooms(adv, room)) entries.push_back(strip_tags(adv.room(dest).short_desc));
    // This is plain byte order, so capitals sort before lower-case letters.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string panel_list_command(PanelList list, const std::string& entry) {
    switch (list) {
    case PanelList::kExamine: return "Examine " + entry;
    case PanelList::kPickUp: return "Pick up " + entry;
    case PanelList::kPutDown: return "Put down " + entry;
    case PanelList::kWear: return "Wear " + entry;
    case PanelList::kRemove: return "Remove " + entry;
    // Only the room entry is lowered: "Old Hall" gives "Goto old hall".
    case PanelList::kGoto: return "Goto " + lower(entry);
    }
    return entry;
}

}  // namespace vortan::runner
