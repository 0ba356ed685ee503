/*
 * Drives the sound and picture buttons of one editor text. Each click asks the media-choice rules
 * what to do, asks choose_file_ for a file when needed, stores the resulting sound_ or picture_
 * string, and redraws both buttons from those strings in show_states. A right click on the sound
 * button previews through one player that every instance shares, so a new preview replaces any
 * other, and a right click while a preview plays stops it instead.
 */
#include "generator/window/media_buttons.h"

#include <QApplication>
#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QToolButton>
#include <QUrl>

#include "generator/media_choice.h"

namespace vortan::generator {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// One preview player for every editor: a preview stops the one before.
QMediaPlayer& preview_player() {
    // Created once on first use and parented to the application object, so it outlives every
    // editor; its audio output is parented to the player.
    static QMediaPlayer* player = [] {
        auto* created = new QMediaPlayer(qApp);
        created->setAudioOutput(new QAudioOutput(created));
        return created;
    }();
    return *player;
}

}  // namespace

MediaButtons::MediaButtons(const QString& subject, FileChooser choose_file, QWidget* parent)
    : QWidget(parent),
      choose_file_(std::move(choose_file)),
      sound_button_(new QToolButton(this)),
      picture_button_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(sound_button_);
    layout->addWidget(picture_button_);
    layout->addStretch(1);
    sound_button_->setAccessibleName(subject + QStringLiteral(" sound"));
    picture_button_->setAccessibleName(subject + QStringLiteral(" picture"));
    sound_button_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sound_button_, &QToolButton::clicked, this, &MediaButtons::sound_clicked);
    connect(sound_button_, &QToolButton::customContextMenuRequested, this, [this] { preview_sound(); });
    connect(picture_button_, &QToolButton::clicked, this, &MediaButtons::picture_clicked);
    show_states();
}

void MediaButtons::set_values(const std::string& sound, const std::string& picture) {
    sound_ = sound;
    picture_ = picture;
    show_states();
}

void MediaButtons::show_buttons(bool sounds, bool graphics) {
    sound_button_->setVisible(sounds);
    picture_button_->setVisible(graphics);
}

void MediaButtons::show_states() {
    // The button's text stands for an icon: the state at a glance.
    static const char* const kSoundMarks[] = {"♪", "♪▶", "♪↻", "♪■"};
    // The sound state, cast to int, indexes kSoundMarks, so this relies on sound_state giving one
    // of four values in the table's order.
    sound_button_->setText(QString::fromUtf8(kSoundMarks[static_cast<int>(sound_state(sound_))]));
    sound_button_->setToolTip(qs(sound_tool_tip(sound_)));
    sound_button_->setAccessibleDescription(qs(sound_tool_tip(sound_)));
    // The picture has two looks: one mark for an empty string, another for any file name.
    picture_button_->setText(picture_.empty() ? QStringLiteral("▭") : QStringLiteral("▣"));
    picture_button_->setToolTip(qs(picture_tool_tip(picture_)));
    picture_button_->setAccessibleDescription(qs(picture_tool_tip(picture_)));
}

void MediaButtons::sound_clicked() {
    std::optional<std::string> chosen;
    // A file is asked for only when the rules say this click needs one and a chooser exists;
    // otherwise chosen stays empty and sound_after_click decides from the current sound alone.
    if (sound_click_asks_for_file(sound_) && choose_file_) chosen = choose_file_(sound_file_request(sound_));
    sound_ = sound_after_click(sound_, chosen);
    show_states();
}

void MediaButtons::picture_clicked() {
    // Every picture click asks for a file when there is a chooser; a cancelled dialog or a missing
    // chooser gives nullopt, which picture_after_click turns into the new (cleared) picture.
    const std::optional<std::string> chosen =
        choose_file_ ? choose_file_(picture_file_request(picture_)) : std::nullopt;
    picture_ = picture_after_click(chosen);
    show_states();
}

bool MediaButtons::preview_sound() {
    const std::string file = sound_preview_file(sound_);
    // With no sound file, or with a name that is not an existing regular file, nothing plays and a
    // running preview is left alone.
    if (file.empty() || !QFileInfo(qs(file)).isFile()) return false;
    QMediaPlayer& player = preview_player();
    // A right click during any playing preview only stops it and returns false, even when this
    // button's sound is a different file.
    if (player.playbackState() == QMediaPlayer::PlayingState) {
        player.stop();
        return false;
    }
    player.setSource(QUrl::fromLocalFile(qs(file)));
    player.play();
    return true;
}

}  // namespace vortan::generator
