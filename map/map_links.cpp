/*
 * Turns a finished layout into drawable pieces and decides how each one is drawn. collect_links
 * walks each drawn room's exits once, making an icon for every non-planar exit and a link for
 * every planar exit to another valid room, then pairs each two-way link with the link going back.
 * link_pen, link_drawn and icon_shown are asked later, at paint time, and read the tasks' current
 * state, so the same links can look different as play goes on.
 */
#include "map/map_links.h"

namespace vortan {

namespace {

const Exit& exit_of(const Adventure& adv, int room, int dir) {
    return adv.room(room).exits[static_cast<size_t>(dir)];
}

bool has_task(const Adventure& adv, const Exit& exit) {
    return exit.task >= 1 && exit.task <= static_cast<int>(adv.tasks.size());
}

}  // namespace

void collect_links(const Adventure& adv, MapLayout& layout) {
    layout.links.clear();
    layout.icons.clear();
    // first_link[r * 12 + dir]: index of the link from room r in dir, -1 none.
    std::vector<int> link_at(static_cast<size_t>(adv.room_count() + 1) * kDirections, -1);
    auto slot = [](int room, int dir) { return static_cast<size_t>(room) * kDirections + static_cast<size_t>(dir); };

    for (int r = 1; r <= adv.room_count(); ++r) {
        if (!layout.drawn(adv, r)) continue;
        const MapCell& here = layout.cell(r);
        for (int dir = 0; dir < kDirections; ++dir) {
            int dest = exit_of(adv, r, dir).dest;
            if (dest == 0) continue;
            if (!is_planar(dir)) {
                layout.icons.push_back({r, dir, dest});
                continue;
            }
            // A planar exit to a group number or back into its own room draws no line.
            if (!adv.valid_room(dest) || dest == r) continue;
            MapLink link;
            link.from = r;
            link.dir = dir;
            link.to = dest;
            // Two-way means the destination's opposite exit leads straight back, whether or not
            // that room is drawn.
            link.two_way = exit_of(adv, dest, opp(dir)).dest == r;
            link.to_placed = layout.placed(dest);
            if (link.to_placed) {
                link.to_x = layout.cell(dest).x;
                link.to_y = layout.cell(dest).y;
            } else {
                // An exit to a room with no cell shows as a short stub.
                link.to_x = here.x + dir_dx(dir);
                link.to_y = here.y + dir_dy(dir);
            }
            // Recorded so the second pass can find, for a two-way link, the link going back.
            link_at[slot(r, dir)] = static_cast<int>(layout.links.size());
            layout.links.push_back(link);
        }
    }
    // A separate pass because the link back may belong to a later room; reverse stays -1 when `to`
    // is not drawn, since such rooms add no links.
    for (MapLink& link : layout.links)
        if (link.two_way) link.reverse = link_at[slot(link.to, opp(link.dir))];
}

bool exit_open_now(const Adventure& adv, const Exit& exit) {
    if (!has_task(adv, exit)) return true;
    // Tasks are numbered from 1. The exit opens when done equals 1 - task_state: task_state 0
    // needs done 1, task_state 1 needs done 0.
    return adv.tasks[static_cast<size_t>(exit.task - 1)].done == 1 - exit.task_state;
}

LinkPen link_pen(const Adventure& adv, const MapLayout& layout, const MapLink& link) {
    LinkPen pen;
    // Any direction numbered kNorthEast or higher counts as diagonal and gets the thinner two-way
    // width.
    bool diagonal = link.dir >= kNorthEast;
    pen.width = link.two_way ? (diagonal ? 2 : 3) : 1;
    const Exit& exit = exit_of(adv, link.from, link.dir);
    if (layout.scope == MapScope::kAllRooms) {
        const Exit& back = exit_of(adv, link.to, opp(link.dir));
        pen.dotted = has_task(adv, exit) || (link.two_way && has_task(adv, back));
    } else if (has_task(adv, exit)) {
        if (!exit_open_now(adv, exit))
            pen.visible = false;
        else
            pen.dotted = exit.task_state == kTaskCompleted;  // opened by completing the task
    }
    // A dotted line is one pixel wide whatever the two-way width above.
    if (pen.dotted) pen.width = 1;
    return pen;
}

bool link_drawn(const Adventure& adv, const MapLayout& layout, std::size_t index) {
    const MapLink& link = layout.links.at(index);
    if (!link_pen(adv, layout, link).visible) return false;
    // Each pair is drawn once, by its lower-index half: with links 2 and 7 pointing at each other,
    // 7 is skipped while 2 is visible, but drawn when 2's task hides it.
    if (link.reverse >= 0 && static_cast<std::size_t>(link.reverse) < index &&
        link_pen(adv, layout, layout.links[static_cast<std::size_t>(link.reverse)]).visible)
        return false;
    return true;
}

bool icon_shown(const Adventure& adv, const MapLayout& layout, const MapIcon& icon) {
    if (layout.scope == MapScope::kAllRooms) return true;
    return exit_open_now(adv, exit_of(adv, icon.room, icon.dir));
}

}  // namespace vortan
