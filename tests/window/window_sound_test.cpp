// Sounds through Qt Multimedia, started and stopped on a machine that may
// have no sound card: the players keep the rules of which sound plays.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/sound_players.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

// A short mono 8 kHz wave file of a quiet tone.
void write_wave(const QString& path, int milliseconds) {
    const int rate = 8000, samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i) data.append(static_cast<char>(128 + ((i / 8) % 2 ? 8 : -8)));
    auto le32 = [](QByteArray& out, quint32 v) {
        for (int b = 0; b < 4; ++b) out.append(static_cast<char>((v >> (8 * b)) & 0xFF));
    };
    auto le16 = [](QByteArray& out, quint16 v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>(v >> 8));
    };
    QByteArray wave("RIFF");
    le32(wave, 36 + static_cast<quint32>(data.size()));
    wave.append("WAVEfmt ");
    le32(wave, 16);
    le16(wave, 1);
    le16(wave, 1);
    le32(wave, rate);
    le32(wave, rate);
    le16(wave, 1);
    le16(wave, 8);
    wave.append("data");
    le32(wave, static_cast<quint32>(data.size()));
    wave.append(data);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wave);
}

TEST_F(WindowTest, ASoundIsStartedAndStoppedWithoutASoundCard) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("sounds"));
    write_wave(folder.filePath(QStringLiteral("sounds/rain.wav")), 2000);
    write_wave(folder.filePath(QStringLiteral("thunder.wav")), 300);
    write_wave(folder.filePath(QStringLiteral("theme.mid")), 300);  // not really MIDI: cannot be played

    runner::RunnerWindow& window = open(styled_cellar());
    window.engine().game.adventure_file = folder.filePath(QStringLiteral("Cave.taf")).toStdString();
    platform::SoundPlayers& players = window.sounds();
    std::vector<std::string> unplayable;
    players.on_unplayable = [&](const std::string& file) { unplayable.push_back(file); };

    window.play_sound("rain.wav##");
    EXPECT_EQ(players.tag(1), "rain.wav##");
    QTest::qWait(200);
    window.play_sound("rain.wav##");  // playing already: nothing changes
    EXPECT_EQ(players.tag(1), "rain.wav##");
    window.play_sound("theme.mid");  // a tune beside the loop
    EXPECT_EQ(players.tag(0), "theme.mid");
    EXPECT_EQ(players.tag(1), "rain.wav##");
    window.play_sound("thunder.wav");  // a wave played once stops the loop
    EXPECT_EQ(players.tag(0), "thunder.wav");
    EXPECT_EQ(players.tag(1), "");
    window.play_sound("missing.wav");  // stops what played; nothing to play
    EXPECT_EQ(players.tag(0), "");

    window.play_sound("rain.wav##");
    QTest::qWait(200);
    window.play_sound("##");
    EXPECT_EQ(players.tag(0), "");
    EXPECT_EQ(players.tag(1), "");
    EXPECT_FALSE(players.playing(0));
    EXPECT_FALSE(players.playing(1));

    // With sound switched off nothing starts.
    window.findChild<QAction*>(QStringLiteral("enable_sound"))->setChecked(false);
    window.play_sound("rain.wav##");
    EXPECT_EQ(players.tag(1), "");
    window.findChild<QAction*>(QStringLiteral("enable_sound"))->setChecked(true);
}

TEST_F(WindowTest, AMissingOrUnplayableSoundIsSilentForThePlayer) {
    QTemporaryDir folder;
    QFile junk(folder.filePath(QStringLiteral("broken.wav")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a sound");
    junk.close();

    runner::RunnerWindow& window = open(styled_cellar());
    window.engine().game.adventure_file = folder.filePath(QStringLiteral("Cave.taf")).toStdString();
    ModalCounter dialogs;
    window.play_sound("missing.wav");
    window.play_sound("broken.wav");
    // The player may report a damaged file a moment later (on a loaded
    // machine, well after the play call): wait for that report, not for luck.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000 && window.sounds().tag(0) == "broken.wav") QTest::qWait(20);
    QTest::qWait(50);
    EXPECT_EQ(dialogs.opened, 0);
}

}  // namespace
}  // namespace vortan::testing
