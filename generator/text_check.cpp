// Markup and references in the texts the Runner shows. Every such text goes
// through the output routine, which first replaces the references between
// percent signs and the language resources, then cuts the text at its tags.
// A "<" with no ">" after it takes the rest of the text with it, an unknown
// tag is dropped, a style opened and never closed runs on into whatever is
// shown after the text, and a reference that names nothing is shown as
// written.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "generator/adventure_check_parts.h"
#include "model/language_resources.h"
#include "model/text_markup.h"

namespace vortan::check {

namespace {

// A field's name, put together only when a finding is made.
struct Field {
    const char* base;
    int index = 0;             // shown after the base when not 0
    const char* rest = nullptr;  // shown after the index

    std::string text() const {
        std::string out = base;
        if (index > 0) out += " " + std::to_string(index);
        if (rest) out += std::string(" ") + rest;
        return out;
    }
};

// Calls `visit(record, number, field, text)` for every text the Runner shows.
template <class Visit>
void for_each_shown_text(const Adventure& adv, Visit visit) {
    using R = CheckedRecord;
    visit(R::kAdventure, 0, Field{checked_field::kIntroduction}, adv.intro_text);
    visit(R::kAdventure, 0, Field{checked_field::kWinningText}, adv.win_text);
    visit(R::kAdventure, 0, Field{checked_field::kNotUnderstood}, adv.not_understood);
    visit(R::kPlayer, 0, Field{"description"}, adv.player.description);
    visit(R::kPlayer, 0, Field{"alternative description"}, adv.player.alt_desc);

    for (size_t i = 0; i < adv.rooms.size(); ++i) {
        const Room& room = adv.rooms[i];
        const int n = static_cast<int>(i) + 1;
        visit(R::kRoom, n, Field{"short description"}, room.short_desc);
        visit(R::kRoom, n, Field{"long description"}, room.long_desc);
        visit(R::kRoom, n, Field{"extra description"}, room.extra_desc);
        visit(R::kRoom, n, Field{"alternative description", 1}, room.alt_desc[0]);
        visit(R::kRoom, n, Field{"alternative description", 2}, room.alt_desc[1]);
        visit(R::kRoom, n, Field{"darkness description"}, room.cond_desc);
    }
    for (size_t i = 0; i < adv.objects.size(); ++i) {
        const Object& object = adv.objects[i];
        const int n = static_cast<int>(i) + 1;
        visit(R::kObject, n, Field{"description"}, object.description);
        visit(R::kObject, n, Field{"alternative description"}, object.alt_desc);
        if (object.readable) visit(R::kObject, n, Field{"text to read"}, object.read_text);
    }
    for (size_t i = 0; i < adv.tasks.size(); ++i) {
        const Task& task = adv.tasks[i];
        const int n = static_cast<int>(i) + 1;
        visit(R::kTask, n, Field{"completion message"}, task.completion_msg);
        visit(R::kTask, n, Field{"reverse message"}, task.reverse_msg);
        visit(R::kTask, n, Field{"repeat message"}, task.repeat_msg);
        visit(R::kTask, n, Field{"extra message"}, task.extra_msg);
        visit(R::kTask, n, Field{"hint question"}, task.hint_question);
        visit(R::kTask, n, Field{"subtle hint"}, task.hint_subtle);
        visit(R::kTask, n, Field{"sledgehammer hint"}, task.hint_sledgehammer);
        for (size_t r = 0; r < task.restrictions.size(); ++r)
            visit(R::kTask, n, Field{"restriction", static_cast<int>(r) + 1, "message"}, task.restrictions[r].message);
    }
    for (size_t i = 0; i < adv.events.size(); ++i) {
        const Event& event = adv.events[i];
        const int n = static_cast<int>(i) + 1;
        visit(R::kEvent, n, Field{"start text"}, event.start_text);
        visit(R::kEvent, n, Field{"looking text"}, event.looking_text);
        visit(R::kEvent, n, Field{"intermediate text", 1}, event.midway_text[0]);
        visit(R::kEvent, n, Field{"intermediate text", 2}, event.midway_text[1]);
        visit(R::kEvent, n, Field{"finish text"}, event.finish_text);
    }
    for (size_t i = 0; i < adv.characters.size(); ++i) {
        const Character& character = adv.characters[i];
        const int n = static_cast<int>(i) + 1;
        visit(R::kCharacter, n, Field{"description"}, character.description);
        visit(R::kCharacter, n, Field{"alternative description"}, character.alt_desc);
        if (character.here_text != "#") visit(R::kCharacter, n, Field{"text when here"}, character.here_text);
        if (character.show_moves) {
            visit(R::kCharacter, n, Field{"text when entering"}, character.enter_text);
            visit(R::kCharacter, n, Field{"text when leaving"}, character.leave_text);
        }
        for (size_t t = 0; t < character.topics.size(); ++t) {
            visit(R::kCharacter, n, Field{"topic", static_cast<int>(t) + 1, "reply"}, character.topics[t].reply);
            visit(R::kCharacter, n, Field{"topic", static_cast<int>(t) + 1, "alternative reply"},
                  character.topics[t].alt_reply);
        }
        for (size_t w = 0; w < character.walks.size(); ++w)
            visit(R::kCharacter, n, Field{"walk", static_cast<int>(w) + 1, "text when met"},
                  character.walks[w].meet_desc);
    }
}

// ---- Markup -------------------------------------------------------------------

// The styles a text leaves switched on, tag by tag as the Runner reads them.
struct OpenStyles {
    std::string italic, bold, underline, colour, alignment;  // the tag that opened it, empty when off
    std::vector<std::string> fonts;                          // the font tags still open
};

void markup_problems(std::string_view text, const std::function<void(Severity, std::string)>& report) {
    OpenStyles open;
    std::vector<std::string> unknown;  // each unknown tag once, in the order met
    bool truncated = false;            // by a "<" that no ">" follows
    // A closing tag with nothing open is listed; so is an opening tag left open.
    auto close = [&](std::string& style, std::string_view tag, const char* opener) {
        if (style.empty())
            report(Severity::kError, quoted(tag) + " has no " + opener + " before it to close");
        style.clear();
    };
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        if (text.find('>', pos) == std::string_view::npos) {
            report(Severity::kError, "the \"<\" in " + quoted(text.substr(pos), 24) +
                                         " has no \">\" after it, so the Runner drops the rest of the text "
                                         "(write &lt; to show a \"<\")");
            truncated = true;
            break;
        }
        const std::size_t end = tag_end(text, pos);
        const std::string_view tag = text.substr(pos, end - pos);
        const std::string tag_text(tag);
        switch (classify_tag(tag)) {
        case MarkupTag::kUnknown:
            if (std::find(unknown.begin(), unknown.end(), tag_text) == unknown.end()) unknown.push_back(tag_text);
            break;
        case MarkupTag::kItalicOn: open.italic = tag_text; break;
        case MarkupTag::kItalicOff: close(open.italic, tag, "\"<i>\""); break;
        case MarkupTag::kBoldOn: open.bold = tag_text; break;
        case MarkupTag::kBoldOff: close(open.bold, tag, "\"<b>\""); break;
        case MarkupTag::kUnderlineOn: open.underline = tag_text; break;
        case MarkupTag::kUnderlineOff: close(open.underline, tag, "\"<u>\""); break;
        case MarkupTag::kCommandColourOn: open.colour = tag_text; break;
        case MarkupTag::kCommandColourOff: close(open.colour, tag, "\"<c>\""); break;
        case MarkupTag::kCentre:
        case MarkupTag::kRight: open.alignment = tag_text; break;
        case MarkupTag::kAlignLeft: close(open.alignment, tag, "\"<center>\" or \"<right>\""); break;
        case MarkupTag::kFont: {
            open.fonts.push_back(tag_text);
            std::string attributes = tag_text;
            for (std::size_t at; (at = attributes.find("colour")) != std::string::npos;)
                attributes.replace(at, 6, "color");
            if (attributes.find(kFontColour) == std::string::npos && attributes.find(kFontSize) == std::string::npos &&
                attributes.find(kFontFace) == std::string::npos)
                report(Severity::kWarning, quoted(tag) +
                                               " changes nothing: the Runner reads only color=, size= and face=, "
                                               "written in lower case");
            break;
        }
        case MarkupTag::kFontEnd:
            if (open.fonts.empty()) report(Severity::kError, "\"</font>\" has no \"<font ...>\" before it to close");
            else open.fonts.pop_back();
            break;
        case MarkupTag::kLineBreak:
        case MarkupTag::kClearScreen:
        case MarkupTag::kWaitKey:
        case MarkupTag::kWait: break;
        }
        pos = end;
    }
    if (!unknown.empty()) {
        std::string tags = quoted(unknown[0]);
        for (size_t i = 1; i < unknown.size(); ++i)
            tags += (i + 1 == unknown.size() ? " and " : ", ") + quoted(unknown[i]);
        report(Severity::kError, unknown.size() == 1 ? "the Runner knows no tag " + tags + " and drops it"
                                                     : "the Runner knows no tags " + tags + " and drops them");
    }
    auto left_open = [&](const std::string& opener, const char* closer, const char* effect) {
        if (opener.empty() || truncated) return;
        report(Severity::kError, quoted(opener) + " is never closed with " + closer +
                                     ", so whatever the Runner shows after this text " + effect);
    };
    left_open(open.italic, "\"</i>\"", "is in italics too");
    left_open(open.bold, "\"</b>\"", "is bold too");
    left_open(open.underline, "\"</u>\"", "is underlined too");
    left_open(open.colour, "\"</c>\"", "is in the colour of typed commands too");
    left_open(open.alignment, "\"</center>\" or \"</right>\"", "is aligned the same way");
    if (!open.fonts.empty()) left_open(open.fonts.back(), "\"</font>\"", "keeps its font");
}

// ---- References -----------------------------------------------------------------

// The names the references of this adventure may hold.
class ReferenceNames {
public:
    explicit ReferenceNames(const Adventure& adv) {
        for (const Variable& v : adv.variables)
            if (!v.name.empty()) variables_.insert(v.name);
        for (const Object& o : adv.objects) {
            if (o.name.empty()) continue;
            // An object is referred to by its name, or by its prefix and
            // name once the player has seen it.
            // The Runner drops the prefix's trailing blanks and the name's
            // leading ones, and reads an empty prefix as "a".
            std::string prefix = o.prefix;
            while (!prefix.empty() && prefix.back() == ' ') prefix.pop_back();
            if (prefix.empty()) prefix = "a";
            const std::string name = o.name.substr(std::min(o.name.find_first_not_of(' '), o.name.size()));
            const std::string full = prefix + " " + name;
            objects_.insert(name);
            objects_.insert(full);
            if (o.open_state == 5 || o.open_state == 6) {
                openable_.insert(name);
                openable_.insert(full);
            }
        }
    }

    enum class Meaning { kKnown, kNoObject, kNotOpenable, kUnknown };

    // `inner` is the text between the two percent signs.
    Meaning meaning(std::string_view inner) const {
        const std::string name(inner);
        for (std::string_view built_in : kBuiltInReferences)
            if (built_in.size() == inner.size() + 2 && built_in.substr(1, inner.size()) == inner) return Meaning::kKnown;
        if (variables_.count(name)) return Meaning::kKnown;
        if (inner.starts_with(kVariableWordsPrefix) && variables_.count(name.substr(kVariableWordsPrefix.size())))
            return Meaning::kKnown;
        for (std::string_view prefix : kObjectReferencePrefixes) {
            const std::string_view bare = prefix.substr(1);  // without its "%"
            if (!inner.starts_with(bare)) continue;
            const std::string object = name.substr(bare.size());
            if (prefix == kStatusReference && !openable_.count(object))
                return objects_.count(object) ? Meaning::kNotOpenable : Meaning::kNoObject;
            return objects_.count(object) ? Meaning::kKnown : Meaning::kNoObject;
        }
        return Meaning::kUnknown;
    }

private:
    std::unordered_set<std::string> variables_, objects_, openable_;
};

bool is_letter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether the text between two percent signs is meant as a reference: a
// word of letters, digits and "_" beginning with a letter or "_", or one of
// the object references, whose object names may hold blanks. "50% off, 20%"
// is not one.
bool looks_like_reference(std::string_view inner) {
    if (inner.empty() || inner.size() > 64) return false;
    for (std::string_view prefix : kObjectReferencePrefixes) {
        if (!inner.starts_with(prefix.substr(1)) || inner.size() == prefix.size() - 1) continue;
        for (char ch : inner)
            if (ch == '\r' || ch == '\n') return false;
        return true;
    }
    if (!is_letter(inner[0]) && inner[0] != '_') return false;
    for (char ch : inner)
        if (!is_letter(ch) && !is_digit(ch) && ch != '_') return false;
    return true;
}

// Calls `each(inner)` for the pairs of percent signs as the Runner's
// replacements meet them: when a pair is a reference, both signs are used
// up; when not, its closing sign may open the next pair. `each` returns
// true when it takes the pair as a reference.
template <class Each>
void for_each_percent_pair(std::string_view text, Each each) {
    std::size_t open = text.find('%');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find('%', open + 1);
        if (close == std::string_view::npos) return;
        if (each(open, close)) open = text.find('%', close + 1);
        else open = close;
    }
}

void reference_problems(std::string_view text, const Adventure& adv, const ReferenceNames& names,
                        const std::function<void(Severity, std::string)>& report) {
    // The known references are replaced first (by a mark that no text
    // holds), then the language resources, as the Runner does; what is left
    // between percent signs is shown as written.
    std::string rest;
    std::size_t copied = 0;
    for_each_percent_pair(text, [&](std::size_t open, std::size_t close) {
        if (names.meaning(text.substr(open + 1, close - open - 1)) != ReferenceNames::Meaning::kKnown) return false;
        rest.append(text.substr(copied, open - copied));
        rest += '\x01';
        copied = close + 1;
        return true;
    });
    rest.append(text.substr(copied));
    if (!adv.language_resources.empty()) rest = apply_language_resources(rest, adv.language_resources);

    const std::string_view left = rest;
    for_each_percent_pair(left, [&](std::size_t open, std::size_t close) {
        const std::string_view inner = left.substr(open + 1, close - open - 1);
        if (!looks_like_reference(inner)) return false;
        const std::string shown = quoted(left.substr(open, close - open + 1), 64);
        switch (names.meaning(inner)) {
        case ReferenceNames::Meaning::kNoObject:
            report(Severity::kError, shown + " names no object, so the Runner shows it as written");
            break;
        case ReferenceNames::Meaning::kNotOpenable:
            report(Severity::kError, shown + " names an object that cannot be opened or closed, so the Runner "
                                             "shows it as written");
            break;
        default:
            report(Severity::kError, shown + " is neither a reference the Runner knows nor a variable, so it is "
                                             "shown as written");
            break;
        }
        return true;
    });
}

}  // namespace

void check_shown_texts(Findings& findings) {
    const Adventure& adv = findings.adventure();
    const auto& resources = adv.language_resources;
    // The language resources reword every text before it is cut at its tags;
    // a text with no "<" or "%" gains one only from a resource's replacement.
    auto resources_add = [&](char ch) {
        return std::any_of(resources.begin(), resources.end(),
                           [ch](const LanguageResource& r) { return r.replace.find(ch) != std::string::npos; });
    };
    const bool resources_add_tags = resources_add('<');
    const bool resources_add_references = resources_add('%');
    std::optional<ReferenceNames> names;  // made for the first text with a "%"
    for_each_shown_text(adv, [&](CheckedRecord record, int number, const Field& field, const std::string& text) {
        const bool has_tag = text.find('<') != std::string::npos;
        const bool has_reference = text.find('%') != std::string::npos;
        if (!has_tag && !has_reference && !resources_add_tags && !resources_add_references) return;
        auto report = [&](Severity severity, std::string message) {
            findings.add(severity, record, number, field.text(), std::move(message));
        };
        if (has_reference || resources_add_references) {
            if (!names) names.emplace(adv);
            reference_problems(text, adv, *names, report);
        }
        if (resources.empty()) {
            if (has_tag) markup_problems(text, report);
        } else if (has_tag || resources_add_tags) {
            const std::string reworded = apply_language_resources(text, resources);
            if (reworded.find('<') != std::string::npos) markup_problems(reworded, report);
        }
    });
}

}  // namespace vortan::check
