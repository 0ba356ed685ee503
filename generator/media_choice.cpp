/*
 * Sorts a stored sound value into one of four states: empty, exactly the marker, ending with the
 * marker, or anything else. The tool tips, the click cycle and the preview are all read from that
 * state. A click maps the current value to the next one, and only the no-sound step uses the file
 * dialog's answer. The file requests describe the dialogs to open, each starting at the current
 * value.
 */
#include "generator/media_choice.h"

namespace vortan {

namespace {

constexpr char kStopAll[] = "##";

// A value shorter than two characters cannot end with the marker. "##" itself also matches, so
// sound_state tests for it before this.
bool ends_with_marker(const std::string& value) {
    return value.size() >= 2 && value.compare(value.size() - 2, 2, kStopAll) == 0;
}

}  // namespace

SoundState sound_state(const std::string& value) {
    if (value.empty()) return SoundState::kNone;
    if (value == kStopAll) return SoundState::kStopAll;
    if (ends_with_marker(value)) return SoundState::kLoop;
    return SoundState::kPlay;
}

std::string sound_tool_tip(const std::string& value) {
    switch (sound_state(value)) {
    case SoundState::kNone: return "No Sound";
    case SoundState::kPlay: return "Play Sound";
    case SoundState::kLoop: return "Loop Sound";
    case SoundState::kStopAll: return "Stop All Sounds";
    }
    return {};
}

std::string picture_tool_tip(const std::string& value) { return value.empty() ? "No Picture" : "Picture"; }

bool sound_click_asks_for_file(const std::string& value) { return sound_state(value) == SoundState::kNone; }

std::string sound_after_click(const std::string& value, const std::optional<std::string>& chosen) {
    switch (sound_state(value)) {
    // An empty path from the dialog counts as a cancel, so the value stays empty.
    case SoundState::kNone: return chosen && !chosen->empty() ? *chosen : std::string();
    // Play becomes loop by appending the marker: "a.wav" becomes "a.wav##".
    case SoundState::kPlay: return value + kStopAll;
    case SoundState::kLoop: return kStopAll;
    case SoundState::kStopAll: return {};
    }
    return {};
}

std::string picture_after_click(const std::optional<std::string>& chosen) {
    return chosen ? *chosen : std::string();
}

FileDialogRequest sound_file_request(const std::string& value) {
    return FileDialogRequest{"Locate a Sound file",
                             "All Sound Files|*.wav;*.mid;*.rmi;*.midi|Wave Files (*.wav)|*.wav|"
                             "MIDI Files (*.mid, *.rmi, *.midi)|*.mid;*.rmi;*.midi|All files (*.*)|*.*",
                             "wav", value, 1};
}

FileDialogRequest picture_file_request(const std::string& value) {
    return FileDialogRequest{"Locate a Picture file",
                             "All Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur|"
                             "Bitmaps (*.bmp, *.dib)|*.bmp;*.dib|GIF Images (*.gif)|*.gif|JPEG Images (*.jpg)|*.jpg|"
                             "Metafiles (*.wmf, *.emf)|*.wmf;*.emf|Icons (*.ico, *.cur)|*.ico;*.cur|All Files (*.*)|*.*",
                             "", value, 1};
}

std::string sound_preview_file(const std::string& value) {
    // A looping value previews its path without the marker, so "b.mid##" previews "b.mid".
    if (value.empty() || value == kStopAll) return {};
    return ends_with_marker(value) ? value.substr(0, value.size() - 2) : value;
}

}  // namespace vortan
