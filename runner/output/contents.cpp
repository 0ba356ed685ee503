/*
 * Builds the sentence that lists what is on and inside an object. objects_at collects the objects
 * with that parent at one location kind. The surface part is written first, and the inside part
 * either starts the sentence or extends it after a comma. Every object listed is marked seen and
 * noted in the play changes.
 */
#include "runner/output/contents.h"

#include <vector>

#include "runner/text/sentences.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

// The objects come back in index order, which is the order the sentence names them.
std::vector<int> objects_at(const Adventure& adv, int ob, i16 location) {
    std::vector<int> found;
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        const Object& o = adv.objects[i];
        if (o.location == location && o.parent == ob) found.push_back(static_cast<int>(i));
    }
    return found;
}

std::string indefinite(const Adventure& adv, int ob) { return object_name(adv, ob, NameMode::kAsStored); }
std::string the(const Adventure& adv, int ob) { return object_name(adv, ob, NameMode::kDefinite); }

// "a, b and c" with indefinite names when `first`, else definite ones.
std::string name_list(const Adventure& adv, const std::vector<int>& obs, bool first) {
    std::string out;
    for (size_t i = 0; i < obs.size(); ++i) {
        // Three names read "a, b and c"; two read "a and b"; one has no separator.
        if (i > 0) out += (i + 1 == obs.size()) ? " and " : ", ";
        out += first ? indefinite(adv, obs[i]) : the(adv, obs[i]);
    }
    return out;
}

}  // namespace

std::string contents_sentence(Adventure& adv, PlayChanges& changes, int ob, ContentsPart part, bool first) {
    if (!valid_object(adv, ob)) return {};
    const Object& target = adv.objects[static_cast<size_t>(ob)];
    std::string text;
    bool surface_text = false;

    if (part != ContentsPart::kInside && target.surface && object_in_sight(adv, ob)) {
        std::vector<int> on = objects_at(adv, ob, loc::kOn);
        for (int o : on) {
            adv.objects[static_cast<size_t>(o)].seen = 1;
            changes.object(o);
        }
        const Object* item = on.empty() ? nullptr : &adv.objects[static_cast<size_t>(on[0])];
        // One item takes is_or_are on its prefix and name, and two always take "are". Three or
        // more switch to the "On the Y is" form with the full list.
        if (on.size() == 1) {
            text = capitalise(indefinite(adv, on[0])) + is_or_are(item->prefix, item->name) + "on " +
                   the(adv, ob);
        } else if (on.size() == 2) {
            text = capitalise(indefinite(adv, on[0])) + " and " + indefinite(adv, on[1]) +
                   " are on " + the(adv, ob);
        } else if (on.size() >= 3) {
            text = "On " + the(adv, ob) + " is " + name_list(adv, on, first);
        }
        surface_text = !on.empty();
    }

    // The inside part needs a container that is not closed and is skipped for kOn.
    if (part != ContentsPart::kOn && target.container && target.open_state != kClosed && object_in_sight(adv, ob)) {
        std::vector<int> in = objects_at(adv, ob, loc::kInside);
        // What the sentence shows, the player has seen (else it would read "that").
        for (int o : in) {
            adv.objects[static_cast<size_t>(o)].seen = 1;
            changes.object(o);
        }
        if (!in.empty()) {
            const Object& item = adv.objects[static_cast<size_t>(in[0])];
            // The short forms apply only when no surface text was written, since they start a new
            // sentence.
            if (!surface_text && in.size() == 1) {
                text = capitalise(indefinite(adv, in[0])) + is_or_are(item.prefix, item.name) +
                       "inside " + the(adv, ob);
            } else if (!surface_text && in.size() == 2) {
                text = capitalise(indefinite(adv, in[0])) + " and " + indefinite(adv, in[1]) +
                       " are inside " + the(adv, ob);
            } else {
                // After a surface part the inside list follows ", and inside is" whatever its
                // count; alone with three or more items it reads "Inside the Y is ...".
                text += surface_text ? ", and inside is " : "Inside " + the(adv, ob) + " is ";
                text += name_list(adv, in, first);
            }
        }
    }

    // A full stop is added only when something was listed, so an empty object yields an empty
    // string.
    if (!text.empty()) text += ".";
    return text;
}

}  // namespace vortan::runner
