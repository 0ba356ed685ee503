// The tag list the Runner plays by and the Generator's check reads by:
// tags compared in lower case, the two tags with values known by their
// start, anything else unknown, and a tag without its ">" running to the
// end of the text.
#include <gtest/gtest.h>

#include "model/text_markup.h"

namespace vortan {
namespace {

TEST(TextMarkup, TagsAreKnownInAnyCaseAndOnlyAsWritten) {
    const std::pair<const char*, MarkupTag> cases[] = {
        {"<b>", MarkupTag::kBoldOn},           {"</B>", MarkupTag::kBoldOff},
        {"<Centre>", MarkupTag::kCentre},      {"</right>", MarkupTag::kAlignLeft},
        {"</CENTER>", MarkupTag::kAlignLeft},  {"<BR>", MarkupTag::kLineBreak},
        {"<wait 2.5>", MarkupTag::kWait},      {"<WAIT x>", MarkupTag::kWait},
        {"<waitkey>", MarkupTag::kWaitKey},    {"<FONT color=red>", MarkupTag::kFont},
        {"</font>", MarkupTag::kFontEnd},      {"<c>", MarkupTag::kCommandColourOn},
        {"<font>", MarkupTag::kUnknown},       {"<wait>", MarkupTag::kUnknown},
        {"<br >", MarkupTag::kUnknown},        {"<b", MarkupTag::kUnknown},
        {"<>", MarkupTag::kUnknown},           {"<bold>", MarkupTag::kUnknown},
    };
    for (const auto& [tag, kind] : cases) EXPECT_EQ(classify_tag(tag), kind) << tag;
}

TEST(TextMarkup, ATagEndsAtItsFirstClosingMarkOrAtTheEndOfTheText) {
    EXPECT_EQ(tag_end("a <b>c", 2), 5u);
    EXPECT_EQ(tag_end("a <b<i>c>", 2), 7u);
    EXPECT_EQ(tag_end("a <b c", 2), 6u);
}

}  // namespace
}  // namespace vortan
