/*
 * Replaces the percent references in a text before it is shown. substitute handles counters and
 * names first, then the referenced object and character, time and adventure details, contents
 * sentences, open or closed states and variables, and the language resources last. Each step edits
 * the text in place, so a later step can match text that an earlier step produced. Objects named
 * by a replacement are marked seen and recorded in the play changes.
 */
#include "runner/output/substitutions.h"

#include "model/language_resources.h"
#include "model/text_markup.h"

#include "runner/state/engine_state.h"
#include "runner/state/play_clock.h"
#include "runner/text/sentences.h"
#include "runner/output/contents.h"
#include "runner/state/object_queries.h"

namespace vortan::runner {

namespace {

// A reference that starts the text or a new sentence gets a capital letter.
bool starts_sentence(const std::string& text, size_t pos) {
    if (pos == 0) return true;
    auto punctuation = [](char ch) { return ch == '.' || ch == '!' || ch == '?'; };
    if (pos >= 2 && text[pos - 1] == ' ' && punctuation(text[pos - 2])) return true;
    // One or two spaces after ., ! or ? count: "Hi. %object%" and "Hi.  %object%" capitalise,
    // while three spaces or a comma do not.
    return pos >= 3 && text[pos - 1] == ' ' && text[pos - 2] == ' ' && punctuation(text[pos - 3]);
}

void replace_reference_word(std::string& text, std::string_view reference, const std::string& word) {
    std::string out;
    size_t pos = 0;
    size_t found;
    while ((found = text.find(reference, pos)) != std::string::npos) {
        out.append(text, pos, found - pos);
        out += starts_sentence(text, found) ? capitalise(word) : word;
        pos = found + reference.size();
    }
    // pos stays 0 only when nothing was found, and then the text is left as it was.
    if (pos == 0) return;
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

void substitute_object(EngineState& engine, std::string& text) {
    Adventure& adv = engine.adv;
    int ob = engine.turn.referenced_object;
    if (!valid_object(adv, ob)) return;
    engine.changes.object(ob);  // named, it is seen
    if (text.find(kObjectReference) != std::string::npos) {
        // seen is set before object_name runs, so the name produced is the one for a seen object.
        adv.objects[static_cast<size_t>(ob)].seen = 1;
        replace_reference_word(text, kObjectReference, object_name(adv, ob, NameMode::kAsStored));
    }
    if (text.find(kTheObjectReference) != std::string::npos) {
        adv.objects[static_cast<size_t>(ob)].seen = 1;
        replace_reference_word(text, kTheObjectReference, object_name(adv, ob, NameMode::kDefinite));
    }
}

void substitute_character(EngineState& engine, std::string& text) {
    const Adventure& adv = engine.adv;
    int ch = engine.turn.referenced_character;
    if (!valid_character(adv, ch)) return;
    const Character& character = adv.characters[static_cast<size_t>(ch)];
    replace_reference_word(text, kCharacterReference, character.name);
    // The second argument selects the form for %him/her% rather than %he/she%.
    replace_reference_word(text, kHeSheReference, pronoun_word(character.gender, false));
    replace_reference_word(text, kHimHerReference, pronoun_word(character.gender, true));
}

// %in_box%, %on_table%, %onin_desk% and their prefixed forms (%in_a box%).
void substitute_contents(EngineState& engine, std::string& text, const char* marker, ContentsPart part) {
    if (text.find(marker) == std::string::npos) return;
    Adventure& adv = engine.adv;
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        // An object matches by its stored name, and by its displayed name only once seen; for an
        // unseen object names[1] stays empty and is skipped.
        std::string names[2] = {adv.objects[static_cast<size_t>(ob)].name, {}};
        if (adv.objects[static_cast<size_t>(ob)].seen)
            names[1] = object_name(adv, ob, NameMode::kAsStored);
        for (const std::string& name : names) {
            if (name.empty()) continue;
            std::string reference = marker + name + "%";
            if (text.find(reference) == std::string::npos) continue;
            // Each match becomes a full sentence built with first true; building it marks the
            // listed objects seen.
            replace_all(text, reference, contents_sentence(adv, engine.changes, ob, part, true));
        }
    }
}

void substitute_status(EngineState& engine, std::string& text) {
    if (text.find(kStatusReference) == std::string::npos) return;
    const Adventure& adv = engine.adv;
    for (int ob = 0; ob < static_cast<int>(adv.objects.size()); ++ob) {
        const Object& object = adv.objects[static_cast<size_t>(ob)];
        // Only states exactly kClosed or kOpen produce a word; any other state leaves the
        // reference as written.
        const char* state = object.open_state == kClosed ? "closed" : object.open_state == kOpen ? "open" : nullptr;
        if (!state) continue;
        replace_all(text, std::string(kStatusReference) + object.name + "%", state);
        if (object.seen)
            replace_all(text, std::string(kStatusReference) + object_name(adv, ob, NameMode::kAsStored) + "%", state);
    }
}

}  // namespace

void substitute(EngineState& engine, std::string& text) {
    // Without any percent sign and without language resources there is nothing to replace.
    if (text.find('%') == std::string::npos && engine.adv.language_resources.empty()) return;
    Adventure& adv = engine.adv;
    replace_all(text, kScoreReference, std::to_string(adv.score));
    replace_all(text, kMaxScoreReference, std::to_string(adv.max_score));
    replace_all(text, kTurnsReference, std::to_string(adv.turns));
    replace_all(text, kPlayerReference, adv.player.name);
    substitute_object(engine, text);
    substitute_character(engine, text);
    replace_all(text, kNumberReference, std::to_string(engine.turn.referenced_number));
    replace_all(text, kNumberWordReference, number_in_words(engine.turn.referenced_number));
    // seconds_played is called only when the text asks for the time.
    if (text.find(kTimeReference) != std::string::npos)
        replace_all(text, kTimeReference, std::to_string(seconds_played(engine)));
    replace_all(text, kAuthorReference, adv.author);
    replace_all(text, kTitleReference, adv.title);
    replace_all(text, kModifiedReference, adv.save_date);
    substitute_contents(engine, text, kInsideReference.data(), ContentsPart::kInside);
    substitute_contents(engine, text, kOnReference.data(), ContentsPart::kOn);
    substitute_contents(engine, text, kOnAndInReference.data(), ContentsPart::kBoth);
    substitute_status(engine, text);
    for (const Variable& variable : adv.variables) {
        if (variable.name.empty()) continue;
        // Built-in references are replaced first, so a variable named like one of them never sees
        // its reference; %score% has already become a number.
        replace_all(text, "%" + variable.name + "%", std::to_string(variable.value));
        replace_all(text, "%" + std::string(kVariableWordsPrefix) + variable.name + "%", number_in_words(variable.value));
    }
    // Language resources apply last, to the fully substituted text.
    if (!adv.language_resources.empty()) text = apply_language_resources(text, adv.language_resources);
}

}  // namespace vortan::runner
