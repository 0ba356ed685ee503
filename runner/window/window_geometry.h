// The Runner window's own shape: its stored size and place (a stored width
// at least the screen's opens it maximised, and a maximised window stores
// the screen's size so that it opens maximised again), and the bar between
// the output pane and the input line that the player drags to give the
// input line more or less height, set again whenever the font changes.
#pragma once

#include <QSplitter>

#include "runner/window/window_settings.h"

class QWidget;

namespace vortan::runner {

// Lengths of the input area in twips. The player may drag the input line
// from 300 down to 1720 twips high; a font of `size` points sets it to
// 300 − offset, the offset being max(180 − 18 × size, −180).
inline constexpr int kInputBaseTwips = 300;
inline constexpr int kInputTallestTwips = 1720;
int input_offset_for_font(int size);

// The output pane above the input area, with the bar between them.
class PaneSplitter : public QSplitter {
    Q_OBJECT
public:
    PaneSplitter(QWidget* pane, QWidget* input_area, QWidget* parent);

    // The input area fitted to a font of `size` points: the height its
    // offset gives, but never less than its line needs.
    void fit_input_area(int size);
    QWidget* input_area() const { return widget(1); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int input_height_ = 0;  // what the font asked for, applied once there is room
    bool fitted_ = false;
};

// Before the window is first shown: its size and place from the settings.
void apply_stored_geometry(QWidget& window, const WindowSettings& settings);
// What the window stores at exit; a minimised window leaves the stored size alone.
void store_geometry(const QWidget& window, WindowSettings& settings);

}  // namespace vortan::runner
