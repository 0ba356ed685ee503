// The markup of the texts an adventure shows: the tags the Runner's output
// routine understands, and the references between percent signs that it
// replaces with the game's values. The Runner plays texts by these lists and
// the Generator's check reads them by the same lists, so that both agree on
// what a text does.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vortan {

// What a tag does. Tags are compared in lower case; a tag runs from "<" to
// the first ">" after it, or to the end of the text when there is none.
enum class MarkupTag {
    kUnknown,  // dropped without effect
    kItalicOn, kItalicOff,
    kBoldOn, kBoldOff,
    kUnderlineOn, kUnderlineOff,
    kLineBreak,                            // "<br>"
    kCommandColourOn, kCommandColourOff,   // "<c>", "</c>"
    kClearScreen,                          // "<cls>"
    kCentre,                               // "<center>", "<centre>"
    kRight,                                // "<right>"
    kAlignLeft,                            // "</center>", "</centre>", "</right>"
    kFontEnd,                              // "</font>"
    kWaitKey,                              // "<waitkey>"
    kWait,                                 // "<wait n>": n seconds, at most 10
    kFont,                                 // "<font color=... size=... face=...>"
};

// What `tag` (as cut from a text, "<" and ">" included) does.
MarkupTag classify_tag(std::string_view tag);

// One past the end of the tag that opens at `open` (a "<"): just past the
// first ">" after it, or the end of the text.
std::size_t tag_end(std::string_view text, std::size_t open);

// The attributes a font tag is read for, matched case-sensitively after
// "colour" has been turned into "color".
inline constexpr std::string_view kFontColour = "color=";
inline constexpr std::string_view kFontSize = "size=";
inline constexpr std::string_view kFontFace = "face=";

// References replaced in every text the Runner shows. Those of the
// referenced object and character are replaced only while the command names
// one; the others always.
inline constexpr std::string_view kScoreReference = "%score%";
inline constexpr std::string_view kMaxScoreReference = "%maxscore%";
inline constexpr std::string_view kTurnsReference = "%turns%";
inline constexpr std::string_view kPlayerReference = "%player%";
inline constexpr std::string_view kObjectReference = "%object%";
inline constexpr std::string_view kTheObjectReference = "%theobject%";
inline constexpr std::string_view kCharacterReference = "%character%";
inline constexpr std::string_view kHeSheReference = "%heshe%";
inline constexpr std::string_view kHimHerReference = "%himher%";
inline constexpr std::string_view kNumberReference = "%number%";
inline constexpr std::string_view kNumberWordReference = "%t_number%";
inline constexpr std::string_view kTimeReference = "%time%";
inline constexpr std::string_view kAuthorReference = "%author%";
inline constexpr std::string_view kTitleReference = "%title%";
inline constexpr std::string_view kModifiedReference = "%modified%";

inline constexpr std::array<std::string_view, 15> kBuiltInReferences = {
    kScoreReference,     kMaxScoreReference,   kTurnsReference,      kPlayerReference,  kObjectReference,
    kTheObjectReference, kCharacterReference,  kHeSheReference,      kHimHerReference,  kNumberReference,
    kNumberWordReference, kTimeReference,      kAuthorReference,     kTitleReference,   kModifiedReference};

// References made of a prefix, an object's name (or, once the object has
// been seen, its prefix, a blank and its name) and "%": what is inside it,
// on it, on and in it, and whether it is open or closed. A status reference
// to an object that cannot be opened stays as written.
inline constexpr std::string_view kInsideReference = "%in_";
inline constexpr std::string_view kOnReference = "%on_";
inline constexpr std::string_view kOnAndInReference = "%onin_";
inline constexpr std::string_view kStatusReference = "%status_";

inline constexpr std::array<std::string_view, 4> kObjectReferencePrefixes = {
    kInsideReference, kOnReference, kOnAndInReference, kStatusReference};

// A variable is named "%" + name + "%" (its value) or "%t_" + name + "%"
// (its value in words); variables with an empty name are never replaced.
inline constexpr std::string_view kVariableWordsPrefix = "t_";

}  // namespace vortan
