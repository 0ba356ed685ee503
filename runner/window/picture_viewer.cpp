/*
 * Shows one picture in a window of its own, made of a menu bar over a PictureArea that paints
 * through a pointer to the viewer's image_, so load only replaces the image and asks for a
 * repaint. The three checkable Options actions start from the Runner settings section; each toggle
 * writes its flag through save_flag, which writes only when keep_settings_ is set, and then
 * reapplies the options. apply_options tells the area whether to stretch and, when the window is
 * sized to the picture, resizes the window around it. The place and size are read in twips when
 * the viewer is built and written back when it closes.
 */
#include "runner/window/picture_viewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/settings_store.h"
#include "runner/window/window_settings.h"

namespace vortan::runner {

// Paints the picture: stretched over the whole area, or at its own size
// in the middle (centred again on every resize, as painting goes by the
// current size).
class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent) : QWidget(parent) {
        // Fills the area with the palette background, so the margins around a centred picture are
        // painted too.
        setAutoFillBackground(true);
        setMinimumSize(16, 16);
    }
    // Keeps only a pointer; the viewer passes its own image_, which lives as long as the viewer
    // and the area.
    void set_image(const QImage* image) { image_ = image; update(); }
    void set_stretch(bool on) { stretch_ = on; update(); }

protected:
    void paintEvent(QPaintEvent*) override {
        // image_ stays null until a load succeeds, because a failed load keeps the old picture.
        if (!image_ || image_->isNull()) return;
        QPainter painter(this);
        if (stretch_) {
            // Smoothing matters only when the picture is scaled, which happens only in stretch
            // mode.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), *image_);
        } else {
            // A 200x100 picture in a 300x300 area is centred on (149,149) and drawn at (50,100); a
            // picture larger than the area gets a negative offset and loses equal parts on each
            // side.
            QRect target(QPoint(0, 0), image_->size());
            target.moveCenter(rect().center());
            painter.drawImage(target, *image_);
        }
    }

private:
    const QImage* image_ = nullptr;
    bool stretch_ = false;
};

PictureViewer::PictureViewer(bool keep_settings, QWidget* parent)
    : QWidget(parent, Qt::Window), keep_settings_(keep_settings) {
    setObjectName(QStringLiteral("picture_viewer"));
    setWindowTitle(QStringLiteral("VORTAN Picture viewer"));
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    area_ = new PictureArea(this);
    area_->set_image(&image_);
    layout->addWidget(area_);

    platform::SettingsSection runner(platform::kRunnerSection);
    QMenu* options = bar->addMenu(QStringLiteral("Options"));
    // Captures options by reference, so it may only be called inside this constructor.
    auto toggle = [&](const char* id, const QString& caption, bool checked) {
        QAction* action = options->addAction(caption);
        action->setObjectName(QLatin1String(id));
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    stretch_ = toggle("pic_stretch", QStringLiteral("Stretch picture to window"),
                      runner.read_bool("pic_stretch", false));
    // Read after stretch_, so a stored pair with both flags on starts with stretching on and
    // sizing off.
    size_ = toggle("pic_size", QStringLiteral("Size window to picture"),
                   runner.read_bool("pic_size", false) && !stretch_->isChecked());
    stay_ = toggle("pic_stay", QStringLiteral("Stay on top"), runner.read_bool("pic_stay", true));

    // Stretching and sizing the window to the picture exclude each other.
    connect(stretch_, &QAction::toggled, this, [this](bool on) {
        // Unchecking size_ emits its own toggled, which saves "pic_size" as false and applies the
        // options before this lambda goes on.
        if (on && size_->isChecked()) size_->setChecked(false);
        save_flag("pic_stretch", on);
        apply_options();
    });
    connect(size_, &QAction::toggled, this, [this](bool on) {
        if (on && stretch_->isChecked()) stretch_->setChecked(false);
        save_flag("pic_size", on);
        apply_options();
    });
    connect(stay_, &QAction::toggled, this, [this](bool on) {
        save_flag("pic_stay", on);
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);  // hides the window
        // Only a viewer that was visible is shown again, so changing the flag never opens a hidden
        // viewer.
        if (shown) show();
    });
    // Set before the first show, so the window opens with the stored flag.
    setWindowFlag(Qt::WindowStaysOnTopHint, stay_->isChecked());
    restore_geometry();
}

PictureViewer::~PictureViewer() = default;

bool PictureViewer::stretch() const { return stretch_->isChecked(); }
bool PictureViewer::size_to_picture() const { return size_->isChecked(); }
bool PictureViewer::stay_on_top() const { return stay_->isChecked(); }
QSize PictureViewer::client_size() const { return area_->size(); }

bool PictureViewer::load(const QString& file) {
    QImage read(file);
    // A file that cannot be read leaves the current picture in place.
    if (read.isNull()) return false;
    image_ = std::move(read);
    area_->update();
    return true;
}

void PictureViewer::present() {
    show();
    apply_options();
}

void PictureViewer::apply_options() {
    area_->set_stretch(stretch());
    // A maximised window keeps its size, and without a picture there is nothing to size it to.
    if (!size_to_picture() || image_.isNull() || isMaximized()) return;
    layout()->activate();
    // The difference is the menu bar and frame around the area; a 400x330 window with a 400x300
    // area gives 0x30, so a 640x480 picture makes the window 640x510.
    QSize extra = size() - area_->size();
    resize(image_.size() + extra);
    // Lays the children out again for the new size.
    layout()->activate();
}

void PictureViewer::save_flag(const char* key, bool on) {
    if (keep_settings_) save_runner_flag(key, on);
}

void PictureViewer::restore_geometry() {
    platform::SettingsSection runner(platform::kRunnerSection);
    long long width = runner.read_number("pic.width", kDefaultWidthTwips);
    long long height = runner.read_number("pic.height", kDefaultHeightTwips);
    // A stored size that is zero or negative falls back to the defaults.
    if (width <= 0 || height <= 0) {
        width = kDefaultWidthTwips;
        height = kDefaultHeightTwips;
    }
    // A place below -999 was never stored.
    const long long top = runner.read_number("pic.top", -1000), left = runner.read_number("pic.left", -1000);
    // The place is kept only when both coordinates were stored.
    if (top > -1000 && left > -1000) move(twips_to_pixels(left), twips_to_pixels(top));
    resize(twips_to_pixels(width), twips_to_pixels(height));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A stored width at least as wide as the primary screen opens the viewer maximised.
    if (screen && twips_to_pixels(width) >= screen->geometry().width()) setWindowState(Qt::WindowMaximized);
}

void PictureViewer::store_geometry() {
    if (!keep_settings_) return;
    platform::SettingsSection runner(platform::kRunnerSection);
    runner.write_number("pic.top", pixels_to_twips(y()));
    runner.write_number("pic.left", pixels_to_twips(x()));
    runner.write_number("pic.width", pixels_to_twips(width()));
    runner.write_number("pic.height", pixels_to_twips(height()));
    // Writes the values to storage at once rather than waiting for the store to be destroyed.
    runner.sync();
}

void PictureViewer::closeEvent(QCloseEvent* event) {
    store_geometry();
    QWidget::closeEvent(event);
}

void PictureViewer::keyPressEvent(QKeyEvent* event) {
    // A printable character goes to the main window and is not handled here; arrows, function keys
    // and other keys without text go to QWidget.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        emit key_typed(event->text());
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vortan::runner
