// The tutorial's place in the Generator: the same default as the Runner's
// (both read platform::kDefaultTutorial when nothing is stored), and a new
// place stored as soon as the author names it.
#include "generator_window_fixture.h"
#include "platform/settings_names.h"

namespace vortan::test {
namespace {

TEST_F(GeneratorWindowTest, TheTutorialStartsAtTheProgramsDefaultAndANewPlaceIsStoredAtOnce) {
    EXPECT_EQ(window_->settings().tutorial, platform::kDefaultTutorial);
    EXPECT_EQ(generator::read_generator_settings(path("programs")).tutorial, platform::kDefaultTutorial);

    ui_.inputs.push_back(path("tutorial.html"));
    window_->tutorial_location();
    const QSettings store(QStringLiteral("VORTAN"), QStringLiteral("VORTAN"));
    EXPECT_EQ(store.value(QStringLiteral("Shared/Tutorial")).toString().toStdString(), path("tutorial.html"));
    EXPECT_EQ(generator::read_generator_settings(path("programs")).tutorial, path("tutorial.html"));
}

}  // namespace
}  // namespace vortan::test
