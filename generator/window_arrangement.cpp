/*
 * Computes side-by-side rectangles that tile the visible list windows across the client area.
 */
#include "generator/window_arrangement.h"

namespace vortan {

std::vector<WindowRect> tile_vertically(int visible_count, int client_width, int client_height) {
    std::vector<WindowRect> rects;
    if (visible_count <= 0 || client_width <= 0 || client_height <= 0) return rects;
    const int width = client_width / visible_count;
    for (int i = 0; i < visible_count; ++i) {
        const bool last = i == visible_count - 1;
        // With 3 windows across 100 pixels, width is 33, so the lefts are 0, 33 and 66, and the
        // last window is 34 wide.
        rects.push_back({width * i, 0, last ? client_width - width * i : width, client_height});
    }
    return rects;
}

}  // namespace vortan
