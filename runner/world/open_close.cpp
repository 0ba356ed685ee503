#include "runner/world/open_close.h"

#include <string>

#include "runner/state/engine_state.h"
#include "runner/world/object_reference.h"
#include "runner/text/sentences.h"
#include "runner/text/words.h"
#include "runner/output/contents.h"
#include "runner/state/object_queries.h"
#include "runner/world/verb_support.h"

namespace vortan::runner {

namespace {

bool named_in(const Object& o, const std::string& command) {
    return (!o.name.empty() && contains_word(o.name, command)) || (!o.alias.empty() && contains_word(o.alias, command));
}

}  // namespace

bool open_close_command(EngineState& engine) {
    Adventure& adv = engine.adv;
    TurnState& turn = engine.turn;
    const std::string& command = turn.command;
    const bool open = contains_word("open", command);
    const bool close = !open && contains_word("close", command);
    if (!open && !close) return false;
    const Perspective p = perspective(adv);
    for (int ob = 0; ob < object_count(adv); ++ob) {
        Object& o = object_ref(adv, ob);
        if (!named_in(o, command)) continue;
        if (refers_to_object(engine, ob)) {
            if (open && o.open_state == kClosed) {
                turn.reply_text = p.subject + " open " + the_name(adv, ob) + ".";
                o.open_state = kOpen;
                engine.changes.object(ob);
                const std::string inside = contents_sentence(adv, engine.changes, ob, ContentsPart::kInside, true);
                if (!inside.empty()) {
                    add_sentence_gap(turn.reply_text);
                    turn.reply_text += inside;
                }
            } else if (open && o.open_state == kOpen) {
                turn.reply_text = capitalise(the_name(adv, ob)) + " is already open!";
            } else if (open && o.open_state == kCannotOpen) {
                if (turn.reply_text.empty()) turn.reply_text = p.subject + " can't open " + the_name(adv, ob) + "!";
            } else if (close && o.open_state == kOpen) {
                turn.reply_text = p.subject + " close " + the_name(adv, ob) + ".";
                o.open_state = kClosed;
                engine.changes.object(ob);
            } else if (close && o.open_state == kClosed) {
                turn.reply_text = capitalise(the_name(adv, ob)) + " is already closed!";
            }
        } else if (turn.reply_text.empty()) {
            if (!o.seen)
                turn.reply_text = open ? "Open what?" : "Close what?";
            else if (open)
                cannot_see(engine, ob);
            else
                turn.reply_text = p.subject + " can't see " + o.prefix + " " + o.name + ".";
        }
    }
    return !turn.reply_text.empty();
}

}  // namespace vortan::runner
