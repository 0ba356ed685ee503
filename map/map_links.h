// The links and Up/Down/In/Out icons of a laid-out map, and how each is drawn.
#pragma once

#include <cstddef>

#include "map/map_layout.h"
#include "model/adventure.h"

namespace vortan {

// Fills layout.links and layout.icons from the exits of the rooms whose
// boxes are drawn. Called by layout_map.
void collect_links(const Adventure& adv, MapLayout& layout);

// True when the exit lets the player through now: no task, or its task is
// in the state the exit asks for.
bool exit_open_now(const Adventure& adv, const Exit& exit);

struct LinkPen {
    bool visible = true;
    int width = 1;        // 3 two-way compass, 2 two-way diagonal, 1 otherwise
    bool dotted = false;  // the exit depends on a task
};

// How a link is drawn. In the Runner a link whose task bars the way is
// invisible and one opened by a completed task is dotted; in the Generator
// any link depending on a task, either way round, is dotted.
LinkPen link_pen(const Adventure& adv, const MapLayout& layout, const MapLink& link);

// True when layout.links[index] is drawn: visible, and not the second half of
// a pair whose other half is already drawn.
bool link_drawn(const Adventure& adv, const MapLayout& layout, std::size_t index);

// True when the icon is shown: always in the Generator, in the Runner unless
// the exit's task bars the way.
bool icon_shown(const Adventure& adv, const MapLayout& layout, const MapIcon& icon);

}  // namespace vortan
