// The Runner's reading of an adventure file: container checks, the stored
// body, reference checks, then the conversions to play form.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/line_io.h"
#include "model/scrambler.h"
#include "model/taf_body.h"
#include "model/taf_reader.h"
#include "model/text_case.h"

namespace vortan {

namespace {

// The file ends with a 12-byte signature and CR LF; that line's characters 4 to 7 must read "Tarn"
// once unscrambled.
constexpr int kSignatureBytes = 12;
constexpr int kSignatureLineBytes = kSignatureBytes + 2;  // with CR LF
constexpr char kRunnerTitle[] = "VORTAN Runner";

// Conversions that add or scale values go through this, so an overflow is reported as a
// FormatError and not wrapped.
i16 fit16(std::int64_t value, const char* what) {
    if (value < INT16_MIN || value > INT16_MAX)
        throw FormatError(std::string(what) + " " + std::to_string(value) +
                          " does not fit a 16-bit number");
    return static_cast<i16>(value);
}

// NNc or Nc: N times 3 raised to c.
i16 decode_class_code(int code) { return static_cast<i16>((code / 10) * scale_value(code % 10)); }

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx); "é" is two bytes and counts
// 1.
size_t char_count(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Object conversion takes three passes. The first decodes location codes, the second resolves
// container and surface positions to indexes, and the third rejects cycles; then the player's
// totals follow.
void convert_objects(Adventure& adv) {
    const int rooms = adv.room_count();
    for (Object& o : adv.objects) {
        if (o.prefix.empty()) o.prefix = "a";
        while (!o.prefix.empty() && o.prefix.back() == ' ') o.prefix.pop_back();
        // The min keeps erase in range when the name is all spaces; npos then erases the whole
        // name.
        o.name.erase(0, std::min(o.name.find_first_not_of(' '), o.name.size()));
        o.capacity = decode_class_code(o.capacity);
        if (o.is_static == 1) {
            o.location = loc::kHidden;
            o.parent = -1;
            continue;
        }
        // Only dynamic objects get their size and weight codes scaled; static ones continued
        // above.
        o.size = static_cast<i16>(scale_value(o.size));
        o.weight = static_cast<i16>(scale_value(o.weight));
        // Stored codes: 0 hidden, 1 held (by character parent - 1 when parent > 0), 2 inside, 3
        // on, rooms + 4 worn, anything else location stored - 3. With 10 rooms, 14 is worn and 5
        // gives 2.
        const i16 stored = o.location;
        if (stored == 0) {
            o.location = loc::kHidden;
            o.parent = -1;
        } else if (stored == 1) {
            o.location = o.parent > 0 ? loc::kCharHeld : loc::kHeld;
            o.parent = o.parent > 0 ? static_cast<i16>(o.parent - 1) : i16{-1};
        } else if (stored == 2) {
            // The parent is still a position in the container or surface sub-list here; the second
            // pass resolves it.
            o.location = loc::kInside;
        } else if (stored == 3) {
            o.location = loc::kOn;
        } else if (stored == rooms + 4) {  // worn by someone
            o.location = o.parent < 1 ? loc::kWorn : loc::kCharWorn;
            o.parent = o.parent < 1 ? i16{-1} : static_cast<i16>(o.parent - 1);
        } else {
            o.location = static_cast<i16>(stored - 3);
            o.parent = -1;
        }
        // Only objects held or worn by the player start as seen.
        o.seen = (o.location == loc::kHeld || o.location == loc::kWorn) ? 1 : 0;
    }

    // Second pass: sub-list positions become object indexes, and a dynamic
    // container weighs what it holds.
    std::vector<int> containers, surfaces;  // the sub-lists, by object index
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        if (in_sublist(adv.objects[i], SubList::kContainers)) containers.push_back(static_cast<int>(i));
        if (in_sublist(adv.objects[i], SubList::kSurfaces)) surfaces.push_back(static_cast<int>(i));
    }
    for (Object& o : adv.objects) {
        if (o.location != loc::kInside && o.location != loc::kOn) continue;
        // An object inside or on nothing is hidden and keeps parent -1.
        if (o.parent < 0) {
            o.location = loc::kHidden;
            continue;
        }
        const bool inside = o.location == loc::kInside;
        const std::vector<int>& holders = inside ? containers : surfaces;
        if (static_cast<size_t>(o.parent) >= holders.size())
            throw FormatError("an object refers to a container or surface that does not exist");
        const int parent = holders[static_cast<size_t>(o.parent)];
        o.parent = static_cast<i16>(parent);
        Object& holder = adv.objects[static_cast<size_t>(parent)];
        // Only dynamic containers take on the weight of what is inside; surfaces and static
        // containers do not.
        if (inside && holder.is_static == 0)
            holder.weight = fit16(holder.weight + o.weight, "the weight of a container");
    }

    // Nothing may hold itself, directly or through others.
    const size_t n = adv.objects.size();
    // Every parent is a valid index after the second pass, so a chain longer than the object count
    // can only be a loop.
    for (size_t i = 0; i < n; ++i) {
        size_t steps = 0;
        const Object* o = &adv.objects[i];
        while (o->location == loc::kInside || o->location == loc::kOn) {
            if (++steps > n) throw FormatError("objects are inside or on each other in a circle");
            o = &adv.objects[static_cast<size_t>(o->parent)];
        }
    }

    // The player's totals count what the player holds or wears, contents
    // included, so that dropping a container later takes off what taking
    // it would have added.
    std::int64_t size = 0, weight = 0;
    for (const Object& o : adv.objects) {
        // Objects held by a character have a parent and are left out.
        if ((o.location == loc::kHeld && o.parent == -1) || o.location == loc::kWorn) {
            size += o.size;
            weight += o.weight;
        }
    }
    adv.player.carried_size = fit16(size, "the size carried");
    adv.player.carried_weight = fit16(weight, "the weight carried");
}

void convert_to_play(Adventure& adv, const std::function<double()>& random) {
    adv.pronouns = pronouns_for(adv.perspective);
    const bool battles = adv.battles_enabled == 1;

    Player& p = adv.player;
    // The stored values become both current and maximum values, but only when battles are enabled.
    if (battles) {
        p.max_stamina = p.stamina;
        p.max_attack = p.attack;
        p.max_defense = p.defense;
    }
    p.max_size = decode_class_code(p.max_size);
    p.max_weight = decode_class_code(p.max_weight);
    // start_room counts from 0 and the player's room from 1.
    p.room = static_cast<i16>(adv.start_room + 1);
    p.weapon = -1;

    convert_objects(adv);

    if (p.on_object <= 0) {
        p.on_object = -1;
    } else {
        // A positive on_object is a 1-based position in the lie-on list for posture 2, otherwise
        // in the sit/stand list; it is replaced by the object index.
        const int index = sublist_object(adv, p.on_object - 1, p.posture == 2 ? SubList::kLieOn : SubList::kSitStand);
        if (index < 0) throw FormatError("the player is on an object that does not exist");
        p.on_object = static_cast<i16>(index);
    }

    // Built from the first pronoun, so it matches the adventure's perspective. It fills only
    // repeat messages that are still empty.
    const std::string repeat = adv.pronouns[0] + " have already done that.";
    for (Task& t : adv.tasks) {
        for (auto* patterns : {&t.commands, &t.reverse_commands})
            for (std::string& c : *patterns)
                if (!c.empty()) c = lower_case(c);
        if (t.repeat_msg.empty()) t.repeat_msg = repeat;
    }

    for (Event& e : adv.events) {
        // Without a random source r is 0, so counters take their minimum. Type 1 starts running
        // with length_min + floor(r × span) + 1: min 2, max 5, r 0.5 gives 4. Type 2 waits
        // start_min + floor(r × span).
        const double r = random ? random() : 0.0;
        switch (e.start_type) {
        case 1:
            e.counter = fit16(e.length_min +
                                  static_cast<std::int64_t>(std::floor(r * (e.length_max - e.length_min))) + 1,
                              "an event's first counter");
            e.state = 1;
            break;
        case 2:
            e.counter = fit16(e.start_min +
                                  static_cast<std::int64_t>(std::floor(r * (e.start_max - e.start_min))),
                              "an event's first counter");
            e.state = 0;
            break;
        default:
            e.counter = 0;
            e.state = 2;
            break;
        }
    }

    for (Character& c : adv.characters) {
        // A here-text of "#" stands for the default sentence made from the name.
        if (c.here_text == "#") c.here_text = c.name + " is here.";
        if (battles) {
            c.max_stamina = c.stamina;
            c.max_attack = c.attack;
            c.max_defense = c.defense;
            // A speed of 1 or less still gives a first hit after one turn.
            c.next_hit = c.speed <= 1 ? 1 : c.speed;
        }
    }

    // Longer search texts come first, measured in characters and not bytes; equal lengths keep
    // file order.
    std::stable_sort(adv.language_resources.begin(), adv.language_resources.end(),
                     [](const LanguageResource& a, const LanguageResource& b) {
                         return char_count(a.find) > char_count(b.find);
                     });

    if (adv.save_date.empty()) adv.save_date = "Unknown";
}

// The leading number of a text, as the version test reads it; 0 if none.
double leading_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return leading_decimal(text).value_or(0.0);
}

PlayLoad failure(PlayLoadStatus status, Notice notice, std::string pane = {}) {
    PlayLoad result;
    result.status = status;
    result.notice = std::move(notice);
    result.pane_text = std::move(pane);
    return result;
}

PlayLoad corrupt() {
    return failure(PlayLoadStatus::kCorrupt, {Icon::kWarning, "", "Error loading adventure."});
}

}  // namespace

// Compares the last four characters without regard to case, so "GAME.TAF" passes and a name
// shorter than four characters does not.
bool has_taf_extension(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".taf";
}

// Expects "name, size". Spaces after the comma are skipped and text after the number is ignored.
// An empty name, a non-positive size or an unparsable size gives no font.
std::optional<AdventureFont> adventure_font(const Adventure& adv) {
    if (adv.use_font != 1) return std::nullopt;
    const size_t comma = adv.font.find(',');
    if (comma == std::string::npos) return std::nullopt;
    AdventureFont font;
    font.name = adv.font.substr(0, comma);
    std::string_view rest(adv.font);
    rest.remove_prefix(comma + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), font.size);
    if (ec != std::errc() || font.size <= 0 || font.name.empty()) return std::nullopt;
    return font;
}

namespace {

// Unscrambles `plain` in place: the file's bytes are held only once.
PlayLoad load_owned_bytes(const std::string& name, std::string plain, Adventure& adv,
                          const std::function<double()>& random) {
    // Checks run in order: extension, minimum length, unscrambling, signature, version line, body,
    // rooms, references, conversion. The first failure decides the status.
    if (!has_taf_extension(name))
        return failure(PlayLoadStatus::kNotTaf, {Icon::kError, "Error opening adventure", "Not a *.taf file"});

    const Notice not_adventure{Icon::kWarning, "", "Error - Not an Adventure file."};
    if (plain.size() < static_cast<size_t>(kSignatureLineBytes))
        return failure(PlayLoadStatus::kNotAdventure, not_adventure);
    scramble_in_place(plain);
    // The signature is cut from the end of the unscrambled bytes, before the line reader starts at
    // the front.
    const std::string_view signature =
        std::string_view(plain).substr(plain.size() - kSignatureLineBytes, kSignatureBytes);
    if (signature.substr(4, 4) != "Tarn") return failure(PlayLoadStatus::kNotAdventure, not_adventure);

    LineReader in(plain);
    const std::string first = in.text();
    const std::string expected = std::string(kVersionLinePrefix) + kFormatVersion;
    if (first != expected) {
        // The version is the text after the first 8 characters of the line. Only a newer number
        // asks for a newer Runner; older or unreadable versions ask for conversion.
        const std::string v = first.size() > 8 ? first.substr(8) : std::string();
        std::string text;
        if (leading_number(v) > leading_number(kFormatVersion))
            text = "This Adventure file (" + v + ") is a greater version than " + kFormatVersion +
                   " .  You will need to upgrade to a newer version of VORTAN Runner.";
        else
            text = "This Adventure file is Version " + v +
                   ".  You will need to convert it with VORTAN Generator " + kFormatVersion + ".";
        return failure(PlayLoadStatus::kWrongVersion, {Icon::kWarning, "Incorrect version", text},
                       " Incorrect version.\n");
    }

    // Read into a fresh adventure, so a failure anywhere leaves the caller's `adv` unchanged.
    Adventure fresh;
    try {
        read_body_stored(in, fresh);
        expect_end_of_body(in);
    } catch (const FormatError&) {
        return corrupt();
    }
    if (fresh.rooms.empty())
        return failure(PlayLoadStatus::kNoRooms,
                       {Icon::kWarning, kRunnerTitle,
                        "This adventure doesn't have any rooms!  Aborting load."},
                       " Aborted.\n");
    try {
        check_stored_references(fresh);
        convert_to_play(fresh, random);
    } catch (const FormatError&) {
        return corrupt();
    }

    // The caller's adventure is replaced only after every check and conversion succeeded.
    adv = std::move(fresh);
    PlayLoad result;
    result.status = PlayLoadStatus::kLoaded;
    result.pane_text = "done.\n";
    return result;
}

}  // namespace

PlayLoad load_for_play_from_bytes(const std::string& name, const std::string& bytes,
                                  Adventure& adv, const std::function<double()>& random) {
    // The bytes are copied here, because loading unscrambles its own buffer in place.
    return load_owned_bytes(name, bytes, adv, random);
}

PlayLoad load_for_play(const std::string& path, Adventure& adv,
                       const std::function<double()>& random) {
    namespace fs = std::filesystem;
    if (!has_taf_extension(path))
        return failure(PlayLoadStatus::kNotTaf, {Icon::kError, "Error opening adventure", "Not a *.taf file"});
    std::error_code ec;
    // Error codes are used, so a missing or unreadable path gives "not found" and not an
    // exception.
    if (!fs::exists(path, ec) || fs::is_directory(path, ec))
        return failure(PlayLoadStatus::kNotFound,
                       {Icon::kWarning, "File not found", "Adventure " + path + " not found"});
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxAdventureFileBytes) return corrupt();
    std::ifstream file(path, std::ios::binary);
    if (!file) return corrupt();
    // Read whole, in one piece; a file that changed size meanwhile is read as it now is.
    std::string bytes(static_cast<size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    if (file.bad()) return corrupt();
    // When the read filled the buffer, the file may have grown. One more byte is probed, and if
    // present the rest is appended; the size cap is checked again below.
    if (bytes.size() == size) {
        char extra = 0;
        if (file.read(&extra, 1); file.gcount() > 0)
            bytes.append(1, extra).append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (file.bad() || bytes.size() > kMaxAdventureFileBytes) return corrupt();
    return load_owned_bytes(path, std::move(bytes), adv, random);
}

}  // namespace vortan
