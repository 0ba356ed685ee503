// The control panel's rules: which direction buttons may be pressed, what
// each button types, and what its lists offer. The control panel window
// (runner/window/control_panel.h) only draws them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

// One flag per direction 0..11: the player's room has an exit that way that
// may be used now. Nothing (the buttons stay as they are) while the player
// is in no room.
std::optional<std::array<bool, kDirections>> enablebuttons(const Adventure& adv);

// The buttons that type a command at once, in the panel's order.
struct PanelButton {
    const char* caption;
    const char* command;
    int direction;  // 0..11, or -1 for Look, Inventory and Help
};
const std::vector<PanelButton>& panel_buttons();

// The buttons that offer a list first.
enum class PanelList { kExamine, kPickUp, kPutDown, kWear, kRemove, kGoto };
struct PanelListButton {
    PanelList list;
    const char* caption;
};
const std::vector<PanelListButton>& panel_list_buttons();

// What the list offers, sorted: objects as prefix and name, characters and
// rooms by name.
std::vector<std::string> panel_list(const Adventure& adv, PanelList list);
// The command typed when `entry` is chosen from the list.
std::string panel_list_command(PanelList list, const std::string& entry);

// The visited rooms that the player can walk to from the present room
// through exits passable now.
std::vector<int> reachable_visited_rooms(const Adventure& adv);

}  // namespace vortan::runner
