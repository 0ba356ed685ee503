/*
 * Shows game text. show substitutes the references, then scans the text tag by tag. apply_tag
 * changes a per-call style, and emit_run sends each stretch of plain text as a styled run to the
 * front end and to the transcript when one is active. The pane's alignment persists in
 * engine.output across calls, so a run with a new alignment first ends the old paragraph. Each
 * display call starts from a fresh style, so tags never carry into the next call.
 */
#include "runner/output/output.h"

#include <vector>

#include "runner/state/engine_state.h"
#include "runner/text/markup.h"
#include "runner/text/sentences.h"
#include "runner/output/substitutions.h"

namespace vortan::runner {

namespace {

// The style flags of one display call.
struct CallStyle {
    bool italic = false, bold = false, underline = false;
    bool command_colour = false;
    Align align = Align::kLeft;
    // A stack of font levels: the base level from the output settings sits at the bottom and each
    // font tag pushes one more.
    std::vector<FontLevel> fonts;
};

void copy_to_transcript(EngineState& engine, const std::string& text) {
    Transcript& transcript = engine.output.transcript;
    if (!transcript.active()) return;
    // A failed append warns the player, but the text still reaches the screen.
    if (!transcript.append(text))
        engine.front.message_box({Icon::kWarning, "", "Error saving transcript!"}, Buttons::kOk);
}

void append(EngineState& engine, const std::string& text, const TextStyle& style, bool echo) {
    if (text.empty()) return;
    engine.front.append_run(StyledRun{text, style, echo});
    copy_to_transcript(engine, text);
}

void emit_run(EngineState& engine, const std::string& text, const CallStyle& call, bool echo) {
    // Only the innermost font level decides face, size and colour.
    const FontLevel& font = call.fonts.back();
    TextStyle style;
    style.face = font.face;
    style.size = font.size;
    // Command colour overrides any font tag's colour with the settings' text1.
    if (call.command_colour) {
        style.colour = engine.settings.text1;
        style.colour_source = ColourSource::kCommand;
    } else {
        style.colour = font.colour;
        style.colour_source = font.colour_from_tag ? ColourSource::kFont : ColourSource::kText;
    }
    style.bold = call.bold;
    style.italic = call.italic;
    style.underline = call.underline;
    style.align = call.align;
    if (engine.output.pane_alignment != call.align) {
        // A new alignment starts a new paragraph; the break ends the old one.
        TextStyle old = style;
        old.align = engine.output.pane_alignment;
        append(engine, kNl, old, echo);
        engine.output.pane_alignment = call.align;
    }
    append(engine, text, style, echo);
}

// Applies one tag; returns text to put back in front of the rest (a line break).
std::string apply_tag(EngineState& engine, const std::string& tag, CallStyle& call) {
    const std::string lower = to_lower(tag);
    switch (classify_tag(lower)) {
    case MarkupTag::kItalicOn: call.italic = true; break;
    case MarkupTag::kItalicOff: call.italic = false; break;
    case MarkupTag::kBoldOn: call.bold = true; break;
    case MarkupTag::kBoldOff: call.bold = false; break;
    case MarkupTag::kUnderlineOn: call.underline = true; break;
    case MarkupTag::kUnderlineOff: call.underline = false; break;
    // The line break goes back into the text and is shown as ordinary text in the current style.
    case MarkupTag::kLineBreak: return kNl;
    case MarkupTag::kCommandColourOn: call.command_colour = true; break;
    case MarkupTag::kCommandColourOff: call.command_colour = false; break;
    case MarkupTag::kClearScreen: clear_screen(engine); break;
    case MarkupTag::kCentre: call.align = Align::kCentre; break;
    case MarkupTag::kRight: call.align = Align::kRight; break;
    case MarkupTag::kAlignLeft: call.align = Align::kLeft; break;
    case MarkupTag::kFontEnd:
        // The base level is never popped, so a stray font end tag leaves the base font in place.
        if (call.fonts.size() > 1) call.fonts.pop_back();
        break;
    case MarkupTag::kWaitKey: wait_for_key(engine); break;
    case MarkupTag::kWait: wait_tenths_of_second(engine, wait_tenths(lower)); break;
    // A font tag is read relative to the current level, which it then covers until its end tag.
    case MarkupTag::kFont: call.fonts.push_back(apply_font_tag(tag, call.fonts.back())); break;
    case MarkupTag::kUnknown: break;  // dropped
    }
    return {};
}

void show(EngineState& engine, std::string text, int style, bool echo) {
    CallStyle call;
    // Only kCommandStyle changes the colour; every other style value gets the normal text colour.
    call.command_colour = (style == kCommandStyle);
    call.fonts.push_back(FontLevel{engine.output.output_face, engine.settings.text2, false,
                                   engine.output.output_size});
    substitute(engine, text);

    size_t pos = 0;  // the text still to show starts here
    while (pos < text.size()) {
        if (text[pos] == '<') {
            size_t close = text.find('>', pos);
            // An unclosed "<" takes the rest of the text as its tag.
            size_t end = close == std::string::npos ? text.size() : close + 1;
            std::string tag = text.substr(pos, end - pos);
            std::string inserted = apply_tag(engine, tag, call);
            if (!inserted.empty()) {
                text.replace(pos, end - pos, inserted);
                // The scan resumes at the start of the inserted text, so the inserted break is
                // emitted as text rather than read as a tag.
                end = pos;
            }
            pos = end;
        }
        size_t next = text.find('<', pos);
        // next == pos means another tag follows directly; continue returns to the tag branch, and
        // append drops the empty text itself.
        if (next == pos && pos < text.size()) {
            // An empty run between two tags still starts a new paragraph on a new alignment.
            emit_run(engine, {}, call, echo);
            continue;
        }
        size_t stop = next == std::string::npos ? text.size() : next;
        // Escapes are resolved only per run, after the tag scan, so an escaped character shows as
        // itself and cannot start a tag.
        emit_run(engine, unescape_typed(std::string_view(text).substr(pos, stop - pos)), call, echo);
        pos = stop;
    }
}

}  // namespace

void display(EngineState& engine, std::string text, int style) {
    show(engine, std::move(text), style, false);
}

void echo_command(EngineState& engine, const std::string& escaped_line) {
    std::string text = kNl;
    // The prompt is written escaped, like the line, and resolved when the run is emitted.
    if (engine.settings.show_gt) text += "&gt; ";
    text += escaped_line + kNl;
    // echo true marks these runs as the command echo; the scripted front end leaves them out.
    show(engine, std::move(text), kCommandStyle, true);
}

void show_reply(EngineState& engine) {
    const std::string& reply = engine.turn.reply_text;
    if (ends_with(reply, std::string("...") + kNl))
        display(engine, reply, kTextStyle);
    else
        display(engine, reply + kNl, kTextStyle);
}

void clear_screen(EngineState& engine) {
    engine.front.clear_pane();
    // The cleared pane starts left-aligned, so the next left-aligned run adds no paragraph break.
    engine.output.pane_alignment = Align::kLeft;
}

void wait_for_key(EngineState& engine) {
    // The wait state holds only during the front end's blocking call and is back to normal when it
    // returns.
    engine.output.wait_state = WaitState::kWaitingForKey;
    engine.front.wait_key();
    engine.output.wait_state = WaitState::kNormal;
}

void wait_tenths_of_second(EngineState& engine, int tenths) {
    engine.output.wait_state = WaitState::kTimedWait;
    engine.front.timed_wait(tenths);
    engine.output.wait_state = WaitState::kNormal;
}

bool start_transcript(EngineState& engine, const std::string& path) {
    if (engine.output.transcript.start(path)) return true;
    engine.front.message_box({Icon::kWarning, "", "Error saving transcript!"}, Buttons::kOk);
    return false;
}

void stop_transcript(EngineState& engine) {
    std::string path = engine.output.transcript.path();
    // With no transcript path, nothing is stopped and nothing is reported.
    if (path.empty()) return;
    engine.output.transcript.stop();
    engine.front.message_box({Icon::kInformation, "",
                              std::string("Saving Transcript stopped.") + kNl +
                                  "The file was saved as " + path + "."},
                             Buttons::kOk);
}

}  // namespace vortan::runner
