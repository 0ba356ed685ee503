// The two sound players: player 0 plays a sound once, player 1 loops one
// (its name ends in "##"). Each remembers the name it plays, so that asking
// again for a sound that is playing changes nothing.
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QMediaPlayer;
class QAudioOutput;

namespace vortan::platform {

class SoundPlayers : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayers(QObject* parent = nullptr);
    ~SoundPlayers() override;

    // `name` as the adventure gives it ("rain.wav##" loops, "##" stops all);
    // `file` the file found for it (empty for "##").
    void play(const std::string& name, const std::string& file);
    void stop_all();

    const std::string& tag(int player) const { return tags_[player]; }
    bool playing(int player) const;

    // Called once per file that the platform cannot play (a MIDI file
    // without a synthesizer, a damaged file).
    std::function<void(const std::string& file)> on_unplayable;

private:
    void stop(int player);
    void start(int player, const std::string& name, const std::string& file);

    QMediaPlayer* players_[2] = {nullptr, nullptr};
    QAudioOutput* outputs_[2] = {nullptr, nullptr};
    std::string tags_[2];
    std::string files_[2];
};

// True for the MIDI files (".mid", ".rmi" in any case), which may play beside a loop.
bool is_midi_name(const std::string& name);

}  // namespace vortan::platform
