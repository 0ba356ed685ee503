// The sound and picture buttons that every record editor shows beside a
// text that can carry media (generator/media_choice.h has their rules).
//
// A left click on the sound button cycles no sound → play (a file is
// chosen first) → loop → stop all sounds → no sound; a right click
// previews the sound (stops it when a preview is playing). A click on the
// picture button chooses a picture, or clears it when cancelled. Each
// button shows its state in its tool tip. The sound button is shown only
// while the adventure enables sounds, the picture button only while it
// enables graphics.
//
// Use: one MediaButtons per text, built with a subject for the buttons'
// accessible names ("Description" gives "Description sound" and
// "Description picture") and a FileChooser (the editor's file dialog);
// set_values() when the dialog opens, sound() and picture() when it is
// confirmed.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "generator/file_commands.h"

class QToolButton;

namespace vortan::generator {

// Shows the open-file dialog of a request; nothing when cancelled.
using FileChooser = std::function<std::optional<std::string>(const FileDialogRequest&)>;

class MediaButtons : public QWidget {
    Q_OBJECT
public:
    MediaButtons(const QString& subject, FileChooser choose_file, QWidget* parent = nullptr);

    void set_values(const std::string& sound, const std::string& picture);
    const std::string& sound() const { return sound_; }
    const std::string& picture() const { return picture_; }
    // Which buttons the adventure's options show.
    void show_buttons(bool sounds, bool graphics);

    QToolButton* sound_button() const { return sound_button_; }
    QToolButton* picture_button() const { return picture_button_; }

    // The right click on the sound button; true when it started a sound.
    bool preview_sound();

private:
    void sound_clicked();
    void picture_clicked();
    void show_states();

    FileChooser choose_file_;
    QToolButton* sound_button_;
    QToolButton* picture_button_;
    std::string sound_;
    std::string picture_;
};

}  // namespace vortan::generator
