/*
 * Reads the adventure into the forms of the Options, Introduction and Winning dialogs and stores
 * the forms back. Multi-line texts pass through lf_lines on the way into a form and crlf_lines on
 * the way back. Number boxes go through held_number_value, which always clamps. One-line fields
 * are cleaned by one_paragraph before they are stored. Each store function writes every field of
 * its form and then sets doc.modified; confirm_options first checks the title and settles a
 * switched-off battle system, so a missing title or a refusal leaves the adventure untouched.
 */
#include "generator/adventure_forms.h"

#include <algorithm>
#include <cctype>

#include "generator/editor_texts.h"

namespace vortan {

// ---- Texts -----------------------------------------------------------------------

std::string lf_lines(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone CR, a CR LF pair and a lone LF each become one LF: "a\r\nb\rc" gives "a\nb\nc".
        // Skipping the LF after a CR keeps a pair from giving two line breaks.
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lines += text[i];
        }
    }
    return lines;
}

std::string crlf_lines(std::string_view text) {
    std::string lines;
    // Going through LF first means a text that already holds CR LF comes out with CR LF, not CR CR
    // LF.
    for (char c : lf_lines(text)) {
        if (c == '\n') lines += "\r\n";
        else lines += c;
    }
    return lines;
}

long long held_number_value(std::string_view text, long long lowest, long long highest) {
    // Only spaces are skipped before the number, and at most one sign is read: "  -12ab" gives
    // -12, while "abc", "" and "-" give 0 before clamping.
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // Far beyond any box's limit; more digits only make the number larger.
    constexpr long long kSaturated = 1'000'000'000'000LL;
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min(kSaturated, value * 10 + (text[at] - '0'));
    // Clamping comes last, so with bounds 1..99 the text "0" gives 1 and "500" gives 99.
    return std::clamp(negative ? -value : value, lowest, highest);
}

std::string held_number_text(std::string_view text, long long lowest, long long highest) {
    // The lone "-" is kept only when negatives are allowed; otherwise it reads as 0 and is
    // clamped, so in the wait-turns box "-" becomes "1".
    if (text == "-" && lowest < 0) return std::string(text);
    return std::to_string(held_number_value(text, lowest, highest));
}

// ---- Options ----------------------------------------------------------------------

int option_flag_index(u8 Adventure::*field) {
    for (size_t i = 0; i < kOptionFlags.size(); ++i)
        if (kOptionFlags[i].field == field) return static_cast<int>(i);
    // A field absent from kOptionFlags gives 0, so OptionsForm::flag then reaches the first box
    // rather than an index past the array.
    return 0;
}

OptionsForm options_form(const Adventure& adv) {
    OptionsForm form;
    form.title = adv.title.empty() ? kDefaultTitle : adv.title;
    form.author = adv.author.empty() ? kDefaultAuthor : adv.author;
    form.not_understood = adv.not_understood.empty() ? kDefaultNotUnderstood : adv.not_understood;
    // A stored count outside 1..99 (0 from a file, say) shows as 1 or 99.
    form.wait_turns = std::clamp<int>(adv.wait_turns, kFewestWaitTurns, kMostWaitTurns);
    form.perspective = adv.perspective == 1 ? 1 : 0;
    form.use_font = adv.use_font != 0;
    form.font = adv.font;
    for (size_t i = 0; i < kOptionFlags.size(); ++i) form.flags[i] = adv.*kOptionFlags[i].field != 0;
    return form;
}

std::string wait_turns_text(std::string_view typed) {
    return held_number_text(typed, kFewestWaitTurns, kMostWaitTurns);
}

FontChoice font_choice(std::string_view font) {
    FontChoice choice;
    // Without a comma the whole text is the name and the size stays 12. "Arial, 12" gives Arial
    // and 12, because held_number_value skips the space after the comma; a size of 0 or unreadable
    // digits keeps 12, and sizes above 999 become 999.
    const size_t comma = font.find(',');
    choice.name = std::string(font.substr(0, comma));
    if (comma != std::string_view::npos) {
        const long long size = held_number_value(font.substr(comma + 1), 0, 999);
        if (size > 0) choice.size = static_cast<int>(size);
    }
    return choice;
}

std::string font_text(const FontChoice& font) { return font.name + ", " + std::to_string(font.size); }

Notice title_missing_warning() { return Notice{Icon::kWarning, "", "You must give your adventure a title!"}; }

Notice battle_removal_question() {
    return Notice{Icon::kWarning, "",
                  "This will remove all references to Battles from your adventure.  Okay to continue?"};
}

OptionsOutcome confirm_options(Document& doc, OptionsForm& form, const YesNoQuestion& ask) {
    // The title is judged as it would be stored, after one_paragraph, and nothing is written when
    // it is empty.
    if (one_paragraph(form.title).empty()) return OptionsOutcome::kTitleMissing;
    Adventure& adv = doc.adventure;
    // The question arises only when the adventure has battles on and the form turns them off;
    // leaving them on, or turning them on, needs no question.
    const bool battles_off = adv.battles_enabled && !form.flag(&Adventure::battles_enabled);
    if (battles_off) {
        // With no ask function, or a No, the box is ticked again in the form and the function
        // returns before any field is written.
        if (!ask || !ask(battle_removal_question())) {
            form.flag(&Adventure::battles_enabled) = true;
            return OptionsOutcome::kBattlesKept;
        }
        remove_battle_actions(doc);
    }
    adv.title = one_paragraph(form.title);
    adv.author = one_paragraph(form.author);
    adv.not_understood = one_paragraph(form.not_understood);
    // The form may hold any int, so the count is clamped again before it is narrowed to u8.
    adv.wait_turns = static_cast<u8>(std::clamp(form.wait_turns, kFewestWaitTurns, kMostWaitTurns));
    adv.perspective = form.perspective == 1 ? 1 : 0;
    adv.use_font = form.use_font ? 1 : 0;
    adv.font = one_paragraph(form.font);
    for (size_t i = 0; i < kOptionFlags.size(); ++i) adv.*kOptionFlags[i].field = form.flags[i] ? 1 : 0;
    doc.modified = true;
    return OptionsOutcome::kStored;
}

// ---- Introduction and winning ---------------------------------------------------------

IntroductionForm introduction_form(const Adventure& adv) {
    IntroductionForm form;
    form.text = lf_lines(adv.intro_text);
    // A start room that names no room (as a file may hold) shows the first.
    if (adv.room_count() > 0)
        form.start_room_line = adv.valid_room(adv.start_room + 1) ? adv.start_room : 0;
    form.show_first_room = adv.show_first_room != 0;
    form.sound = adv.intro_sound;
    form.picture = adv.intro_picture;
    return form;
}

void store_introduction(Document& doc, const IntroductionForm& form) {
    Adventure& adv = doc.adventure;
    adv.intro_text = crlf_lines(form.text);
    adv.start_room = adv.room_count() == 0
                         ? i16{-1}
                         : static_cast<i16>(std::clamp(form.start_room_line, 0, adv.room_count() - 1));
    adv.show_first_room = form.show_first_room ? 1 : 0;
    adv.intro_sound = one_paragraph(form.sound);
    adv.intro_picture = one_paragraph(form.picture);
    doc.modified = true;
}

WinningForm winning_form(const Adventure& adv) {
    return WinningForm{lf_lines(adv.win_text), adv.win_sound, adv.win_picture};
}

void store_winning(Document& doc, const WinningForm& form) {
    Adventure& adv = doc.adventure;
    adv.win_text = crlf_lines(form.text);
    adv.win_sound = one_paragraph(form.sound);
    adv.win_picture = one_paragraph(form.picture);
    doc.modified = true;
}

}  // namespace vortan
