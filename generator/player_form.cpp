/*
 * Moves the player record into PlayerForm and back. player_form clamps each stored value into the
 * range its drop-down can show. store_player clamps again on the way back and checks the on-object
 * line against the list for the stored posture. It writes the battle values only while battles are
 * enabled, then marks the document modified. Carrying limits pass through carry_limit and
 * carry_limit_code, which clamp both the count and the class.
 */
#include "generator/player_form.h"

#include <algorithm>
#include <limits>

#include "generator/adventure_forms.h"
#include "generator/choice_lists.h"
#include "generator/editor_texts.h"
#include "generator/references.h"

namespace vortan {

namespace {

// This is 4; the weight limits share it, since both lists hold five lines.
constexpr int kLastClass = static_cast<int>(kCarrySizeChoices.size()) - 1;

// Lying counts on_object among the lie-on objects; standing and sitting share the sit/stand list.
ObjectClass on_object_class(int posture) { return posture == 2 ? ObjectClass::kLieOn : ObjectClass::kSitStand; }

// A negative or out-of-range line becomes 0, the first line (no task, or the floor).
int line_within(int line, size_t lines) {
    return line >= 0 && static_cast<size_t>(line) < lines ? line : 0;
}

}  // namespace

// Clamping first keeps a stray value out of the other digit: number 120 with class 7 stores 994.
i16 carry_limit_code(const CarryLimit& limit) {
    return static_cast<i16>(std::clamp(limit.number, 0, kMostCarried) * 10 + std::clamp(limit.cls, 0, kLastClass));
}

CarryLimit carry_limit(int code) {
    // 157 reads as 15 objects of class 4, because 7 is past the last class.
    code = std::clamp(code, 0, 999);
    return CarryLimit{std::min(code / 10, kMostCarried), std::min(code % 10, kLastClass)};
}

std::string carry_number_text(std::string_view typed) { return held_number_text(typed, 0, kMostCarried); }

std::vector<std::string> on_object_lines(const Adventure& adv, int posture) {
    std::vector<std::string> lines{kFloorLine};
    for (std::string& line : object_lines(adv, on_object_class(posture))) lines.push_back(std::move(line));
    return lines;
}

std::string battle_value_text(std::string_view typed) {
    return held_number_text(typed, std::numeric_limits<i16>::min(), std::numeric_limits<i16>::max());
}

PlayerForm player_form(const Adventure& adv) {
    const Player& p = adv.player;
    PlayerForm form;
    form.name = p.name;
    form.prompt_name = p.prompt_name != 0;
    form.description = p.description;
    form.alt_task = line_within(p.alt_task, adv.tasks.size() + 1);
    form.alt_desc = p.alt_desc;
    // The posture is clamped before the on-object list is built, because the list depends on it.
    form.posture = std::clamp<int>(p.posture, 0, 2);
    form.on_object = line_within(p.on_object, on_object_lines(adv, form.posture).size());
    form.gender = std::clamp<int>(p.gender, 0, 2);
    form.max_size = carry_limit(p.max_size);
    form.max_weight = carry_limit(p.max_weight);
    form.stamina = p.stamina;
    form.attack = p.attack;
    form.defense = p.defense;
    return form;
}

void store_player(Document& doc, const PlayerForm& form) {
    Adventure& adv = doc.adventure;
    Player& p = adv.player;
    p.name = one_paragraph(form.name);
    p.prompt_name = form.prompt_name ? 1 : 0;
    p.description = one_paragraph(form.description);
    p.alt_task = static_cast<i16>(line_within(form.alt_task, adv.tasks.size() + 1));
    p.alt_desc = one_paragraph(form.alt_desc);
    p.posture = std::clamp(form.posture, 0, 2);
    // The clamped posture is used, so the line is checked against the same list it will be read
    // from.
    p.on_object = static_cast<i16>(line_within(form.on_object, on_object_lines(adv, p.posture).size()));
    p.gender = static_cast<u8>(std::clamp(form.gender, 0, 2));
    p.max_size = carry_limit_code(form.max_size);
    p.max_weight = carry_limit_code(form.max_weight);
    // While battles are disabled, the stored battle values stay as they are. Otherwise each is
    // clamped to 16 bits, so 40000 stores 32767.
    if (adv.battles_enabled) {
        auto fit = [](int value) {
            return static_cast<i16>(
                std::clamp<int>(value, std::numeric_limits<i16>::min(), std::numeric_limits<i16>::max()));
        };
        p.stamina = fit(form.stamina);
        p.attack = fit(form.attack);
        p.defense = fit(form.defense);
    }
    // Set even when no value changed.
    doc.modified = true;
}

}  // namespace vortan
