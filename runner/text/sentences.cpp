/*
 * String helpers for composing replies: substring replacement, case changes, articles and
 * pronouns, object names, is/are agreement, number words, sentence spacing, tag stripping and the
 * escaping of typed characters through kTypedEscapes. object_name builds on definite, which turns
 * a leading indefinite article into "the".
 */
#include "runner/text/sentences.h"

#include <array>
#include <cctype>

namespace vortan::runner {

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. Returning on an empty `from` avoids an endless loop.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

bool starts_with(std::string_view text, std::string_view prefix) {
    // substr clamps, so a prefix longer than the text compares against the whole text and fails.
    return text.substr(0, prefix.size()) == prefix;
}

bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string to_lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

std::string capitalise(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string definite(std::string_view text) {
    if (text == "a" || text == "an" || text == "some") return "the";
    // The space is part of each match, so "a lamp" gives "the lamp" while "apple" stays as it is.
    for (std::string_view article : {"a ", "an ", "some "}) {
        if (starts_with(text, article)) return "the " + std::string(text.substr(article.size()));
    }
    return std::string(text);
}

std::string pronoun_word(int gender, bool objective) {
    switch (gender) {
    case 0: return objective ? "him" : "he";
    case 1: return objective ? "her" : "she";
    case 2: return "it";
    // Genders other than 0, 1 and 2 give an empty word.
    default: return {};
    }
}

std::string object_name(const Adventure& adv, int ob, NameMode mode) {
    if (ob < 0 || ob >= static_cast<int>(adv.objects.size())) return {};
    const Object& object = adv.objects[static_cast<size_t>(ob)];
    // An object not yet seen is named "that" unless the definite form is forced.
    if (!object.seen && mode != NameMode::kForcedDefinite) return "that";
    std::string name = object.prefix + " " + object.name;
    return mode == NameMode::kAsStored ? name : definite(name);
}

std::string is_or_are(std::string_view prefix, std::string_view name) {
    bool plural = false;
    // A name ending in "s" is plural with a "some" prefix, or when it does not end in "us": ""
    // with "boots" gives " are ", "the" with "cactus" gives " is ".
    if (ends_with(name, "s")) {
        if (starts_with(prefix, "some")) plural = true;
        if (name.size() < 2 || name[name.size() - 2] != 'u') plural = true;
    }
    // An "a" or "an" prefix always makes it singular: "a" with "scissors" gives " is ".
    if (prefix == "a" || prefix == "an" || starts_with(prefix, "a ") || starts_with(prefix, "an "))
        plural = false;
    return plural ? " are " : " is ";
}

std::string number_in_words(long long n) {
    static const std::array<const char*, 21> kWords = {
        "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
        "eighteen", "nineteen", "twenty"};
    // 0..20 come out as words; anything else, negatives included, comes out as digits.
    if (n >= 0 && n <= 20) return kWords[static_cast<size_t>(n)];
    return std::to_string(n);
}

void add_sentence_gap(std::string& text) {
    // No gap is added after two spaces, a newline or a <br> tag, nor to empty text.
    if (text.empty() || ends_with(text, "  ") || text.back() == '\n' || ends_with(text, "<br>"))
        return;
    text += "  ";
}

std::string collapse_blanks(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char ch : text) {
        if (ch == ' ') {
            blank = true;
            continue;
        }
        // A space is written only before the next non-space character, so leading and trailing
        // runs vanish: "  a   b " gives "a b".
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += ch;
    }
    return out;
}

std::string strip_tags(std::string_view text) {
    std::string out(text);
    size_t open = 0;
    while ((open = out.find('<', open)) != std::string::npos) {
        size_t close = out.find('>', open);
        // An unmatched '<' stops the stripping and leaves the rest as it is; each search restarts
        // at the cut, so "<<b>>" leaves ">".
        if (close == std::string::npos) break;
        out.erase(open, close - open + 1);
    }
    return out;
}

std::string unescape_typed(std::string_view text) {
    std::string out(text);
    // Escapes are replaced in table order, so an escape that another one's replacement produces is
    // also decoded if it comes later in the table.
    for (const TypedEscape& escape : kTypedEscapes) replace_all(out, escape.escape, std::string(1, escape.character));
    return out;
}

std::string escape_typed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        std::string_view escaped(&ch, 1);
        for (const TypedEscape& escape : kTypedEscapes)
            if (escape.character == ch) escaped = escape.escape;
        out += escaped;
    }
    return out;
}

}  // namespace vortan::runner
