/*
 * Builds and queries the word index behind spell checking, along with the text helpers it needs.
 * sound_code reduces a word to its first letter and three digits. code_key packs such a code into
 * a number that ignores the letter's case, so words that sound alike share one entry of codes_.
 * WordIndex keeps its own copies of the words and indexes them as string views. exact_ serves
 * exact spelling, words_ holds the words by id for the sound codes, and any_case_ holds folded
 * forms of words that begin with a small letter.
 */
#include "generator/spelling_dictionary.h"

namespace vortan::spelling {

namespace {

// The digit a capital letter writes into a sound code, 0 for none.
char code_digit(char32_t capital) {
    // Letters not listed, vowels among them, give no digit.
    switch (capital) {
    case 'B': case 'F': case 'P': case 'V': return '1';
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z': return '2';
    case 'D': case 'T': return '3';
    case 'L': return '4';
    case 'M': case 'N': return '5';
    case 'R': return '6';
    default: return 0;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A sound code packed into a number: the first character made small (codes
// are compared ignoring case) above the three digit characters.
std::uint64_t code_key(std::string_view code) {
    const TextCharacter first = character_at(code, 0);
    // A capital first letter is folded and read back, so "R163" and "r163" give the same key.
    const char32_t small = is_letter(first.code) && !is_small_letter(first.code)
                               ? static_cast<char32_t>(character_at(fold_case(code.substr(0, first.size)), 0).code)
                               : first.code;
    std::uint64_t key = static_cast<std::uint64_t>(small) << 32;
    const std::string_view rest = code.substr(first.size);
    for (std::size_t i = 0; i < 3; ++i)
        key |= static_cast<std::uint64_t>(i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0) << (16 - 8 * i);
    return key;
}

// True when folding `word` changes nothing: no capital, no typographic apostrophe.
bool folds_to_itself(std::string_view word) {
    for (char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        // Every byte of a multi-byte character counts as possibly folding, so non-ASCII words
        // always take the folded lookup.
        if ((byte >= 'A' && byte <= 'Z') || byte >= 0x80) return false;
    }
    return true;
}

}  // namespace

std::string sound_code(std::string_view word) {
    if (word.empty()) return "000 ";
    const TextCharacter first = character_at(word, 0);
    std::string code;
    append_utf8(code, capital_of(first.code));
    char digits[3] = {'0', '0', '0'};
    int written = 0;
    char32_t previous = capital_of(first.code);
    for (std::size_t pos = first.size; pos < word.size() && written < 3;) {
        const TextCharacter c = character_at(word, pos);
        pos += c.size;
        const char32_t capital = capital_of(c.code);
        // A letter equal to the one before adds nothing, but a letter without a digit still
        // becomes the one before, so a vowel between two B's lets both count. "Robert" gives R,
        // then 1 from b, 6 from r and 3 from t: "R163".
        if (capital == previous) continue;
        if (const char digit = code_digit(capital)) digits[written++] = digit;
        previous = capital;
    }
    // With fewer than three coded letters the rest stay '0': "Lee" gives "L000".
    code.append(digits, 3);
    return code;
}

std::string_view trim_blanks(std::string_view word) {
    while (!word.empty() && (word.front() == ' ' || word.front() == '\t')) word.remove_prefix(1);
    while (!word.empty() && (word.back() == ' ' || word.back() == '\t')) word.remove_suffix(1);
    return word;
}

bool reads_as_number(std::string_view word) {
    word = trim_blanks(word);
    // The word may have an optional sign, then digits with an optional fraction and at least one
    // digit in all, then an optional exponent marked e, E, d or D that needs its own digits. "-.5"
    // and "3d2" pass, "1e" and "." do not, and nothing may follow.
    std::size_t pos = 0;
    if (pos < word.size() && (word[pos] == '-' || word[pos] == '+')) ++pos;
    std::size_t digits = 0;
    while (pos < word.size() && is_digit(word[pos])) ++pos, ++digits;
    if (pos < word.size() && word[pos] == '.') {
        ++pos;
        while (pos < word.size() && is_digit(word[pos])) ++pos, ++digits;
    }
    if (digits == 0) return false;
    if (pos < word.size() && (word[pos] == 'e' || word[pos] == 'E' || word[pos] == 'd' || word[pos] == 'D')) {
        ++pos;
        if (pos < word.size() && (word[pos] == '-' || word[pos] == '+')) ++pos;
        std::size_t exponent = 0;
        while (pos < word.size() && is_digit(word[pos])) ++pos, ++exponent;
        if (exponent == 0) return false;
    }
    return pos == word.size();
}

std::string_view WordIndex::keep(std::string text) { return kept_.emplace_back(std::move(text)); }

void WordIndex::reserve(std::size_t count) {
    // Each container grows by `count` beyond what it already holds; codes_ and kept_ are not
    // reserved.
    words_.reserve(words_.size() + count);
    exact_.reserve(exact_.size() + count);
    any_case_.reserve(any_case_.size() + count);
}

void WordIndex::add(std::string_view word) {
    // This is checked first so that a duplicate is not copied into kept_.
    if (exact_.contains(word)) return;
    add_kept(keep(std::string(word)));
}

void WordIndex::add_kept(std::string_view word) {
    // A duplicate returns here before words_, codes_ or any_case_ change.
    if (!exact_.insert(word).second) return;
    // The id is the word's position in words_, which is what codes_ lists.
    const auto id = static_cast<std::uint32_t>(words_.size());
    words_.push_back(word);
    codes_[code_key(sound_code(word))].push_back(id);
    const TextCharacter first = character_at(word, 0);
    // Words starting with a capital or a non-letter get no any-case entry. "Paris" in the list
    // matches only "Paris", while "paris" also admits "Paris" and "PARIS".
    if (!is_small_letter(first.code)) return;
    if (folds_to_itself(word)) {
        any_case_.insert(word);
    } else {
        // The folded form is a new string, so it is kept in kept_ to outlive this call.
        any_case_.insert(keep(fold_case(word)));
    }
}

std::vector<std::string_view> WordIndex::words_with_code(std::string_view code) const {
    std::vector<std::string_view> words;
    // The code goes through the same key as in add_kept, so the case of its first letter does not
    // matter.
    const auto found = codes_.find(code_key(code));
    if (found == codes_.end()) return words;
    words.reserve(found->second.size());
    for (std::uint32_t id : found->second) words.push_back(words_[id]);
    return words;
}

bool WordIndex::has_code(std::string_view code) const { return codes_.contains(code_key(code)); }

bool WordIndex::holds_exactly(std::string_view word) const { return exact_.contains(word); }

bool WordIndex::knows(std::string_view word) const {
    if (exact_.contains(word)) return true;
    if (any_case_.empty()) return false;
    if (folds_to_itself(word)) return false;  // then exact_ has answered already
    return any_case_.contains(fold_case(word));
}

}  // namespace vortan::spelling
