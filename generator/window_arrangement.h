// "Tile Vertically": the visible list windows, in the fixed order Rooms,
// Objects, Tasks, Events, Characters, side by side across the client area.
#pragma once

#include <vector>

namespace vortan {

struct WindowRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

// One rectangle per visible window, in the order given; the last window
// takes what the division leaves over so that the row fills the width.
std::vector<WindowRect> tile_vertically(int visible_count, int client_width, int client_height);

}  // namespace vortan
