// The "Map Options" dialog: colours, box shape, font, focus mode and, in the
// Runner, whether the map stays above the main window.
#pragma once

#include <QDialog>
#include <functional>

#include "map/map_settings.h"

class QRadioButton;
class QCheckBox;
class QPushButton;

namespace vortan {

class MapOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `shape_changed` is told at once whenever "<" or ">" changes the box
    // shape, so the map can follow; on Cancel the window puts it back.
    MapOptionsDialog(const MapSettings& settings, bool offer_on_top,
                     std::function<void(const MapSettings&)> shape_changed, QWidget* parent = nullptr);

    // What the dialog holds now (what OK takes).
    MapSettings chosen() const;

    // The choices the colour and font dialogs make, open to callers that
    // already know the value.
    void set_current_colour(int packed);
    void set_room_colour(int packed);
    void set_background(int packed);
    void set_font(const std::string& name, int size, int packed_colour);

    QPushButton* narrower_button() const { return narrower_; }
    QPushButton* wider_button() const { return wider_; }
    QRadioButton* focus_button() const { return focus_room_; }
    QCheckBox* on_top_box() const { return on_top_; }  // null in the Generator

private:
    void pick_colour(int MapSettings::*field, const QString& title);
    void pick_font();
    void shape_updated();

    MapSettings settings_;
    std::function<void(const MapSettings&)> shape_changed_;
    QWidget* preview_ = nullptr;
    QPushButton* narrower_ = nullptr;
    QPushButton* wider_ = nullptr;
    QRadioButton* centre_map_ = nullptr;
    QRadioButton* focus_room_ = nullptr;
    QCheckBox* on_top_ = nullptr;
};

}  // namespace vortan
