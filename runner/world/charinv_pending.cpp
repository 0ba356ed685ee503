// TO BE REPLACED by the object verbs' own `charinv` (see the header).
#include "runner/world/charinv_pending.h"

#include <string>
#include <vector>

#include "runner/engine.h"
#include "runner/interpreter/sentences.h"
#include "runner/world/object_queries.h"

namespace vortan::runner {

namespace {

// "a lamp", "a lamp and a key", "a lamp, a key and a coin"; listed objects become seen.
std::string listing(Adventure& adv, const std::vector<int>& objects) {
    std::string text;
    for (size_t k = 0; k < objects.size(); ++k) {
        adv.objects[static_cast<size_t>(objects[k])].seen = 1;
        if (k > 0) text += k + 1 == objects.size() ? " and " : ", ";
        text += object_name(adv, objects[k], NameMode::kAsStored);
    }
    return text;
}

}  // namespace

void charinv(Engine& engine, int ch) {
    Adventure& adv = engine.adv;
    if (!valid_character(adv, ch)) return;
    std::vector<int> worn, carried;
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        const Object& o = adv.objects[static_cast<size_t>(ob)];
        if (o.parent != ch) continue;
        if (o.location == loc::kCharWorn) worn.push_back(ob);
        if (o.location == loc::kCharHeld) carried.push_back(ob);
    }
    const std::string& name = adv.characters[static_cast<size_t>(ch)].name;
    std::string& reply = engine.turn.reply_text;
    if (!worn.empty()) reply += "  " + name + " is wearing " + listing(adv, worn);
    if (!carried.empty()) reply += (worn.empty() ? "  " + name + " is" : std::string(", and")) + " carrying " +
                                   listing(adv, carried) + ".";
    else if (!worn.empty()) reply += ".";
}

}  // namespace vortan::runner
