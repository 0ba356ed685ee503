#include "generator/spelling_dictionary.h"

namespace vortan::spelling {

namespace {

// The digit a capital letter writes into a sound code, 0 for none.
char code_digit(char32_t capital) {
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

// Codes are compared ignoring case: the index files them folded.
std::string code_key(std::string_view code) { return fold_case(code); }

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
        if (capital == previous) continue;
        if (const char digit = code_digit(capital)) digits[written++] = digit;
        previous = capital;
    }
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

void WordIndex::add(std::string_view word) {
    if (exact_.contains(word)) return;
    const std::string& stored = words_.emplace_back(word);
    const auto id = static_cast<std::uint32_t>(words_.size() - 1);
    codes_[code_key(sound_code(stored))].push_back(id);
    exact_.insert(stored);
    const TextCharacter first = character_at(stored, 0);
    if (is_small_letter(first.code)) {
        std::string folded = fold_case(stored);
        if (folded == stored) {
            any_case_.insert(stored);
        } else {
            any_case_.insert(folded_store_.emplace_back(std::move(folded)));
        }
    }
}

std::vector<std::string_view> WordIndex::words_with_code(std::string_view code) const {
    std::vector<std::string_view> words;
    const auto found = codes_.find(code_key(code));
    if (found == codes_.end()) return words;
    words.reserve(found->second.size());
    for (std::uint32_t id : found->second) words.emplace_back(words_[id]);
    return words;
}

bool WordIndex::has_code(std::string_view code) const { return codes_.contains(code_key(code)); }

bool WordIndex::holds_exactly(std::string_view word) const { return exact_.contains(word); }

bool WordIndex::knows(std::string_view word) const {
    if (exact_.contains(word)) return true;
    if (any_case_.empty()) return false;
    return any_case_.contains(fold_case(word));
}

}  // namespace vortan::spelling
