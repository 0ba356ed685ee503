/*
 * Checks the CRLF line layer: conversion between the single-byte code page and UTF-8, LineReader's
 * typed reads (range-checked numbers, single texts, multi-line texts closed by a "**" line, room
 * and presence lists), LineWriter's output and what it refuses, and leading_decimal. Most writer
 * tests read back the bytes they have just written, so the reader and writer are checked against
 * each other as well as against fixed strings.
 */
#include "model/line_io.h"

#include <gtest/gtest.h>

namespace vortan {
namespace {

// All 256 byte values, control bytes included, must survive the trip to UTF-8 and back unchanged,
// so the conversion drops and merges no byte.
TEST(Cp1252, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1252_to_utf8(all);
    EXPECT_EQ(utf8_to_cp1252(utf8), all);
}

// Each pair is checked in both directions, so on these inputs each conversion is the exact inverse
// of the other.
TEST(Cp1252, ConvertsTheCodePageLettersBothWays) {
    struct Case {
        std::string cp1252, utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xe9", "caf\u00e9"},
        {"\x80", "\u20ac"},
        {"\x93quoted\x94", "\u201cquoted\u201d"},
        {"\x8a\x9f", "\u0160\u0178"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252_to_utf8(c.cp1252), c.utf8);
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.cp1252);
    }
}

// Each character that cannot be converted becomes one '?'. This holds for a whole multi-byte
// character, for a sequence cut off at the end and for a stray continuation byte.
TEST(Cp1252, CharactersOutsideTheCodePageAndBrokenUtf8BecomeQuestionMarks) {
    EXPECT_EQ(utf8_to_cp1252("a\u4e2db"), "a?b");         // CJK
    EXPECT_EQ(utf8_to_cp1252("x\U0001F600y"), "x?y");     // emoji
    EXPECT_EQ(utf8_to_cp1252("bad\xC3"), "bad?");         // cut sequence
    EXPECT_EQ(utf8_to_cp1252("\x80stray"), "?stray");     // stray continuation
}

// CRLF is added to every case. A number may be padded with blanks or tabs and may carry one sign.
// An empty line, any other character, or a value too large for 64 bits is a FormatError.
TEST(LineReader, ReadsNumbersWithBlanksAroundAndRefusesAnythingElse) {
    struct Case {
        const char* line;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"0", true, 0},      {"42", true, 42},     {" 1 ", true, 1},   {"\t-17", true, -17},
        {"+5", true, 5},     {"", false, 0},        {"  ", false, 0},   {"12a", false, 0},
        {"1 2", false, 0},   {"3.5", false, 0},     {"abc", false, 0},  {"--1", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        const std::string bytes = std::string(c.line) + "\r\n";
        LineReader in(bytes);
        if (c.ok) {
            EXPECT_EQ(in.number(), c.value) << c.line;
        } else {
            EXPECT_THROW(in.number(), FormatError) << c.line;
        }
    }
}

// Each call reads the next line, and a refused value still uses up its line: after "300" fails,
// the next byte() sees "-1", and int16() then reads 32767. Seven lines and seven calls leave the
// reader at its end.
TEST(LineReader, ChecksThatANumberFitsItsField) {
    LineReader in("255\r\n300\r\n-1\r\n32767\r\n32768\r\n-2147483648\r\n2147483648\r\n");
    EXPECT_EQ(in.byte(), 255);
    EXPECT_THROW(in.byte(), FormatError);
    EXPECT_THROW(in.byte(), FormatError);
    EXPECT_EQ(in.int16(), 32767);
    EXPECT_THROW(in.int16(), FormatError);
    EXPECT_EQ(in.int32(), INT32_MIN);
    EXPECT_THROW(in.int32(), FormatError);
    EXPECT_TRUE(in.at_end());
}

// Blanks are kept, an empty line gives an empty text, and the last line may lack CRLF. A read past
// the end throws, and line_number() is still 3 afterwards.
TEST(LineReader, ReadsTextsWholeAndStopsAtTheEnd) {
    LineReader in("  two blanks  \r\n\r\nlast without end");
    EXPECT_EQ(in.text(), "  two blanks  ");
    EXPECT_EQ(in.text(), "");
    EXPECT_EQ(in.text(), "last without end");
    EXPECT_TRUE(in.at_end());
    EXPECT_THROW(in.text(), FormatError);
    EXPECT_EQ(in.line_number(), 3);
}

// The first text is three lines joined with CRLF, with no break before "**". The second text is a
// single empty line before "**", which reads as "". The third never meets "**" before the end, so
// it throws.
TEST(LineReader, JoinsMultiLineTextsWithCrLf) {
    LineReader in("one\r\n\r\nthree\r\n**\r\n\r\n**\r\nno end\r\n");
    EXPECT_EQ(in.multi(), "one\r\n\r\nthree");
    EXPECT_EQ(in.multi(), "");
    EXPECT_THROW(in.multi(), FormatError);  // "**" never comes
}

// The cases include an empty text, a text that is only a line break, trailing breaks and " ** ",
// which is not exactly "**". Each must read back equal and use up all the written bytes.
TEST(LineWriter, WritesMultiLineTextsThatReadBackTheSame) {
    const std::string texts[] = {"", "one", "one\r\ntwo", "\r\n", "a\r\n\r\nb\r\n", " ** "};
    for (const std::string& t : texts) {
        LineWriter out;
        out.multi(t);
        LineReader in(out.bytes());
        EXPECT_EQ(in.multi(), t);
        EXPECT_TRUE(in.at_end());
    }
    LineWriter empty;
    empty.multi("");
    EXPECT_EQ(empty.bytes(), "\r\n**\r\n");  // at least one line before "**"
}

// Refused: any line that is exactly "**", a lone line feed or carriage return, and any line break
// in a single-line text.
TEST(LineWriter, RefusesTextsThatWouldReadBackDifferently) {
    LineWriter out;
    EXPECT_THROW(out.multi("before\r\n**\r\nafter"), FormatError);
    EXPECT_THROW(out.multi("**"), FormatError);
    EXPECT_THROW(out.multi("lone\nfeed"), FormatError);
    EXPECT_THROW(out.text("two\r\nlines"), FormatError);
    EXPECT_THROW(out.text("cr\ronly"), FormatError);
}

// The writer's choice of mode for per-room lists, and the reader's answer.
TEST(RoomLists, WriterPicksTheModeAndTheReaderGivesTheListBack) {
    struct Case {
        std::vector<u8> entries;
        std::string written;
    };
    // From the cases: 0 means all zero and 3 means all one. Mode 1 is followed by the 0-based
    // index of the single set room, and a lone room uses this form. Mode 2 writes every entry, and
    // any value other than 0 or 1 forces it. An empty list is written as 0.
    const Case cases[] = {
        {{0, 0, 0}, "0\r\n"},
        {{0, 1, 0}, "1\r\n1\r\n"},
        {{1, 1, 1}, "3\r\n"},
        {{1, 0, 1}, "2\r\n1\r\n0\r\n1\r\n"},
        {{1}, "1\r\n0\r\n"},  // one room: mode 1, not 3
        {{}, "0\r\n"},
        {{0, 2, 0}, "2\r\n0\r\n2\r\n0\r\n"},  // an odd value is kept by the explicit list
    };
    for (const Case& c : cases) {
        LineWriter out;
        out.room_list(c.entries);
        EXPECT_EQ(out.bytes(), c.written);
        LineReader in(out.bytes());
        // The reader is given the room count because modes 0 and 3 carry no length of their own.
        EXPECT_EQ(in.room_list(static_cast<int>(c.entries.size())), c.entries);
        EXPECT_TRUE(in.at_end());
    }
}

TEST(PresenceLists, WriterPicksTheModeAndTheReaderGivesTheListBack) {
    struct Case {
        std::vector<u8> entries;  // [0] the player's person, [r] room r
        std::string written;
    };
    // Entry 0 is the person. Mode 1 appears only when the person entry is 0 and exactly one room
    // is set, and the room is written 1-based. Mode 3 needs every entry set, person included.
    // Every other mix uses mode 2, with the person first.
    const Case cases[] = {
        {{0, 0, 0, 0}, "0\r\n"},
        {{0, 0, 1, 0}, "1\r\n2\r\n"},              // one room: its 1-based number
        {{1, 0, 1, 0}, "2\r\n1\r\n0\r\n1\r\n0\r\n"},  // on the person and in one room
        {{1, 1, 1, 1}, "3\r\n"},                   // everywhere, person included
        {{0, 1, 1, 1}, "2\r\n0\r\n1\r\n1\r\n1\r\n"},  // every room but not the person
        {{1, 0, 0, 0}, "2\r\n1\r\n0\r\n0\r\n0\r\n"},  // only on the person
        {{0, 1}, "1\r\n1\r\n"},
        {{1}, "3\r\n"},  // no rooms, on the person
    };
    for (const Case& c : cases) {
        LineWriter out;
        out.presence_list(c.entries);
        EXPECT_EQ(out.bytes(), c.written);
        LineReader in(out.bytes());
        // The room count is one less than the entry count because entry 0 is the person.
        EXPECT_EQ(in.presence_list(static_cast<int>(c.entries.size()) - 1), c.entries);
        EXPECT_TRUE(in.at_end());
    }
}

// Refused for three rooms: a mode outside 0..3, a non-number, a mode-1 index of 3 or -1, and a
// mode-2 list cut short. A presence index of 4 is also refused, since presence rooms count 1..3.
TEST(RoomLists, ReaderRefusesBadModesAndIndexes) {
    const char* bad[] = {"4\r\n", "-1\r\n", "1\r\n3\r\n", "1\r\n-1\r\n", "2\r\n1\r\n", "x\r\n"};
    for (const char* bytes : bad) {
        LineReader in(bytes);
        EXPECT_THROW(in.room_list(3), FormatError) << bytes;
    }
    LineReader presence("1\r\n4\r\n");
    EXPECT_THROW(presence.presence_list(3), FormatError);
}

// length is preset to 99 and checked only when a value is returned. It gives the number of
// characters taken, so "3.90 release" stops at 4, before the blank.
TEST(LeadingDecimal, ReadsThePointAsDecimalSignWhateverTheLocale) {
    struct Case {
        const char* text;
        std::optional<double> value;
        size_t length;
    };
    const Case cases[] = {
        {"3.9", 3.9, 3},        {"3.90 release", 3.9, 4}, {"-2", -2.0, 2}, {"1e3", 1000.0, 3},
        {"4", 4.0, 1},          {"", std::nullopt, 0},    {"v3", std::nullopt, 0},
        {" 3.9", std::nullopt, 0},  // blanks are the caller's to skip
    };
    for (const Case& c : cases) {
        size_t length = 99;
        const std::optional<double> value = leading_decimal(c.text, &length);
        EXPECT_EQ(value, c.value) << c.text;
        if (c.value) {
            EXPECT_EQ(length, c.length) << c.text;
        }
    }
}

}  // namespace
}  // namespace vortan
