// The control panel's rules: what each button types and what its lists
// offer (which direction buttons may be pressed: enabled_direction_buttons,
// runner/world/movement.h). The control panel window
// (runner/window/control_panel.h) only draws them.
#pragma once

#include <string>
#include <vector>

#include "model/adventure.h"

namespace vortan::runner {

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

}  // namespace vortan::runner
