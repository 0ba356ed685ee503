/*
 * Plays an adventure's sounds on two Qt media players, each with its own audio output: player 0
 * plays once, player 1 loops without end. tags_ and files_ hold, per player, the name asked for
 * and the file playing; play compares each request with the tags to ignore a sound already
 * playing, and stops the players the new sound replaces. An error clears that player's tag and
 * reports a failing file through on_unplayable.
 */
#include "platform/sound_players.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <set>

namespace vortan::platform {

bool is_midi_name(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ext == ".mid" || ext == ".rmi";
}

SoundPlayers::SoundPlayers(QObject* parent) : QObject(parent) {
    for (int i = 0; i < 2; ++i) {
        players_[i] = new QMediaPlayer(this);
        outputs_[i] = new QAudioOutput(this);
        players_[i]->setAudioOutput(outputs_[i]);
        connect(players_[i], &QMediaPlayer::mediaStatusChanged, this, [this, i](QMediaPlayer::MediaStatus status) {
            // A sound played once forgets its name at its end; a loop goes on by itself.
            if (status == QMediaPlayer::EndOfMedia && i == 0) tags_[0].clear();
        });
        connect(players_[i], &QMediaPlayer::errorOccurred, this, [this, i](QMediaPlayer::Error, const QString&) {
            // A function-local static: a file is reported once for the whole run, across both
            // players and every SoundPlayers; the cleared tag lets a later request try it again.
            static std::set<std::string> reported;
            const std::string file = files_[i];
            tags_[i].clear();
            if (on_unplayable && !file.empty() && reported.insert(file).second) on_unplayable(file);
        });
    }
}

SoundPlayers::~SoundPlayers() {
    for (QMediaPlayer* player : players_) player->stop();
}

bool SoundPlayers::playing(int player) const {
    return players_[player]->playbackState() == QMediaPlayer::PlayingState;
}

void SoundPlayers::stop(int player) {
    players_[player]->stop();
    players_[player]->setSource(QUrl());
    tags_[player].clear();
    files_[player].clear();
}

void SoundPlayers::stop_all() {
    stop(0);
    stop(1);
}

void SoundPlayers::start(int player, const std::string& name, const std::string& file) {
    tags_[player] = name;
    files_[player] = file;
    players_[player]->setLoops(player == 1 ? QMediaPlayer::Infinite : 1);
    players_[player]->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
    players_[player]->play();
}

void SoundPlayers::play(const std::string& name, const std::string& file) {
    if (name == "##") {
        stop_all();
        return;
    }
    // Only a name longer than "##" loops; "##" itself was handled above.
    const bool looping = name.size() > 2 && name.compare(name.size() - 2, 2, "##") == 0;
    if (looping) {
        // A request matching what either player plays changes nothing: with tags_[0] "rain.wav",
        // asking for "rain.wav##" is ignored too.
        if (tags_[0] + "##" == name || tags_[1] == name) return;
        stop_all();
    } else {
        if (tags_[0] == name || tags_[1] == name + "##") return;
        if (is_midi_name(name)) {
            stop(0);  // a loop may go on under a MIDI tune
        } else {
            stop_all();
        }
    }
    // With no file found, the replaced sounds have still stopped, but nothing starts.
    if (file.empty()) return;
    start(looping ? 1 : 0, name, file);
}

}  // namespace vortan::platform
