// Builds the text of an adventure file line by line for the older-version
// tests: CR LF line ends, numbers in decimal, multi-line texts ended by "**".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vortan::test {

class OldFileText {
public:
    OldFileText& t(std::string_view line) {
        text_.append(line);
        text_.append("\r\n");
        return *this;
    }
    OldFileText& n(long long value) { return t(std::to_string(value)); }
    OldFileText& ns(std::initializer_list<long long> values) {
        for (long long v : values) n(v);
        return *this;
    }
    // A multi-line text: its lines, then "**".
    OldFileText& m(std::string_view text) {
        size_t start = 0;
        while (true) {
            const size_t end = text.find("\r\n", start);
            t(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos) break;
            start = end + 2;
        }
        return t("**");
    }
    OldFileText& blanks(int count) {
        for (int i = 0; i < count; ++i) t("");
        return *this;
    }
    const std::string& bytes() const { return text_; }

private:
    std::string text_;
};

}  // namespace vortan::test
