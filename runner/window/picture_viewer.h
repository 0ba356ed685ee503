// The picture viewer: a window of its own that shows the pictures an
// adventure names. Its options (stretch the picture to the window, size
// the window to the picture, stay on top) and its place on the screen are
// kept in the "Runner" section of the settings store.
#pragma once

#include <QImage>
#include <QWidget>

class QAction;

namespace vortan::runner {

class PictureArea;

class PictureViewer : public QWidget {
    Q_OBJECT
public:
    // The size of a viewer that has never been closed, in twips.
    static constexpr long long kDefaultWidthTwips = 4920;
    static constexpr long long kDefaultHeightTwips = 4530;

    // `keep_settings` false: nothing is written to the settings store.
    explicit PictureViewer(bool keep_settings, QWidget* parent = nullptr);
    ~PictureViewer() override;

    // Reads `file`; false when it is no picture that can be read.
    bool load(const QString& file);
    // Applies the options to the loaded picture and shows the window.
    void present();

    QSize image_size() const { return image_.size(); }
    // The part of the window below the menu bar that shows the picture.
    QSize client_size() const;
    bool stretch() const;
    bool size_to_picture() const;
    bool stay_on_top() const;
    QAction* stretch_action() const { return stretch_; }
    QAction* size_action() const { return size_; }
    QAction* stay_action() const { return stay_; }

signals:
    // A key typed in the viewer, for the main window's input line.
    void key_typed(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void apply_options();
    void save_flag(const char* key, bool on);
    void restore_geometry();
    void store_geometry();

    bool keep_settings_;
    QImage image_;
    PictureArea* area_ = nullptr;
    QAction* stretch_ = nullptr;
    QAction* size_ = nullptr;
    QAction* stay_ = nullptr;
};

}  // namespace vortan::runner
