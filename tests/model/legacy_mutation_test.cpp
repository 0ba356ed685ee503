// Every line of the sample, in every older layout, replaced by values a
// damaged file might hold: the reader either reads a consistent adventure
// or reports a FormatError; it never crashes or throws anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/legacy_sample.h"
#include "model/line_io.h"
#include "model/taf_body.h"
#include "model/taf_legacy.h"

namespace vortan {
namespace {

constexpr int kVersions[] = {300, 310, 320, 322, 323, 324, 330, 331, 332, 333, 340, 350, 360, 370, 380};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

TEST(LegacyDamagedLines, ReadOrRefusedButNeverACrash) {
    const char* const kReplacements[] = {"", "x", "-1", "2", "3", "5", "99", "32768", "-32769", "**", "True"};
    int read_anyway = 0, refused = 0;
    for (int v : kVersions) {
        const std::vector<std::string> lines = lines_of(test::sample_body(v));
        for (size_t i = 0; i < lines.size(); ++i) {
            for (const char* replacement : kReplacements) {
                std::vector<std::string> damaged = lines;
                damaged[i] = replacement;
                const std::string body = joined(damaged);
                LineReader in(body);
                Adventure adv;
                try {
                    read_body_legacy(in, adv, v);
                    check_stored_references(adv);
                    ++read_anyway;
                } catch (const FormatError&) {
                    ++refused;
                } catch (const std::exception& e) {
                    ADD_FAILURE() << v << " line " << i + 1 << " \"" << replacement << "\": " << e.what();
                }
            }
        }
    }
    // Both outcomes occur: many lines are texts that take any value.
    EXPECT_GT(read_anyway, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vortan
