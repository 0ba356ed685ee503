// "inc font" and "dec font" in the window: the input line and the text to
// come take the new size.
#include "runner/window/input_line.h"
#include "runner/window/output_pane.h"
#include "window_fixture.h"

namespace vortan::testing {
namespace {

TEST_F(WindowTest, FontSizeCommandsResizeTheInputLineAndTheTextToCome) {
    runner::RunnerWindow& window = open(styled_cellar());
    ASSERT_EQ(window.input_line()->font().pointSize(), 12);
    window.type_command("inc font");
    EXPECT_EQ(window.input_line()->font().pointSize(), 14);
    EXPECT_TRUE(window.pane()->toPlainText().endsWith(QStringLiteral("Font size increased.\n")));
    window.type_command("dec size");
    window.type_command("dec size");
    EXPECT_EQ(window.input_line()->font().pointSize(), 10);
    EXPECT_EQ(window.current_settings().runner.font_size, 10);
}

}  // namespace
}  // namespace vortan::testing
