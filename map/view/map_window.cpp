/*
 * Hosts the map: a MapCanvas and two scroll bars inside the central widget. relayout builds
 * layout_ from the adventure around a start room. arrange turns layout_ and settings_ into origin_
 * and the bars' shape. The canvas paints through paint_canvas and passes its clicks and hovers
 * back to the window. Each settings change is written out through write_settings and then
 * rearranged or repainted. Scroll bar values map to the origin as hi minus value, with hi kept in
 * hbar_hi_ and vbar_hi_.
 */
#include "map/view/map_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>

#include "map/view/map_options_dialog.h"
#include "map/view/map_painter.h"
#include "map/view/map_settings_store.h"

namespace vortan {

// The drawing surface: paints what the window says and hands the mouse to it.
class MapCanvas : public QWidget {
public:
    // Mouse tracking makes mouseMoveEvent arrive with no button held, which the hover cursor
    // needs. paint_canvas covers the whole area, either with the background colour or through
    // paint_map, so Qt need not clear it first.
    MapCanvas(MapWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
        setAccessibleName(QStringLiteral("Map"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_.paint_canvas(painter);
    }
    // Clicks act on release, not press.
    void mouseReleaseEvent(QMouseEvent* event) override { window_.canvas_clicked(event); }
    void mouseMoveEvent(QMouseEvent* event) override { window_.canvas_hovered(event); }

private:
    MapWindow& window_;
};

namespace {

// Nothing is drawn in an area under 200 twips either way.
constexpr double kMinimumArea = 200 / kTwipsPerPixel;

// Both conversions truncate toward zero, so a pixel to twip to pixel round trip can come back one
// short.
int to_twips(int pixels) { return static_cast<int>(pixels * kTwipsPerPixel); }
int to_pixels(int twips) { return static_cast<int>(twips / kTwipsPerPixel); }

}  // namespace

// The window starts with no parent; apply_on_top at the end may give it the main window as its
// parent. The store lives in its own block, so it is gone before the widgets are built.
MapWindow::MapWindow(const Adventure& adv, MapScope scope, QWidget* main_window)
    : QMainWindow(nullptr), adv_(adv), scope_(scope), main_window_(main_window) {
    setWindowTitle(QStringLiteral("Map"));
    {
        QSettings store(platform::kSettingsOrganisation, platform::kSettingsApplication);
        settings_ = read_map_settings(store, scope_);
    }
    auto* central = new QWidget(this);
    setCentralWidget(central);
    canvas_ = new MapCanvas(*this, central);
    hbar_ = new QScrollBar(Qt::Horizontal, central);
    vbar_ = new QScrollBar(Qt::Vertical, central);
    hbar_->hide();
    vbar_->hide();
    // valueChanged also fires while arrange resets range and value; arranging_ makes bar_moved
    // ignore those signals.
    connect(hbar_, &QScrollBar::valueChanged, this, [this] { bar_moved(); });
    connect(vbar_, &QScrollBar::valueChanged, this, [this] { bar_moved(); });

    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Map"));
    connect(menu->addAction(QStringLiteral("&Options...")), &QAction::triggered, this, &MapWindow::open_options);
    connect(menu->addAction(QStringLiteral("&Print map")), &QAction::triggered, this, &MapWindow::print_map);
    connect(menu->addAction(QStringLiteral("Zoom In")), &QAction::triggered, this, [this] { zoom_in(); });
    connect(menu->addAction(QStringLiteral("Zoom Out")), &QAction::triggered, this, [this] { zoom_out(); });
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("&Close")), &QAction::triggered, this, &QWidget::close);

    apply_on_top();
}

MapWindow::~MapWindow() = default;

QWidget* MapWindow::canvas() const { return canvas_; }

// restore_place runs only when hidden, so calling again while open keeps the user's size. arrange
// comes after showing, once the central widget has its real size.
void MapWindow::show_map(int room) {
    current_room_ = room;
    relayout(room);
    if (!isVisible()) restore_place();
    raise();
    activateWindow();
    arrange();
}

// A hidden window skips the relayout; show_map lays the map out afresh when it is opened.
void MapWindow::turn_done(int player_room) {
    if (!isVisible()) return;
    current_room_ = player_room;
    relayout(player_room);
    arrange();
}

// current_room_ is left alone, so the highlight stays on the player's room while another level is
// shown.
void MapWindow::show_level(int room) {
    relayout(room);
    arrange();
}

void MapWindow::relayout(int start_room) {
    layout_ = layout_map(adv_, start_room, scope_);
    // The layout is kept even when too complex; only the message is added.
    if (layout_.too_complex()) notify(QString::fromLatin1(kMapTooComplexMessage), QMessageBox::NoIcon);
}

bool MapWindow::drawable() const {
    // A load may have replaced the rooms since the last layout.
    if (layout_.cells.size() != static_cast<size_t>(adv_.room_count()) + 1) return false;
    // The canvas must be at least kMinimumArea pixels in each direction, or only the background is
    // drawn.
    return canvas_->width() >= kMinimumArea && canvas_->height() >= kMinimumArea;
}

// Sizes the canvas, shows or hides each bar, and sets origin_. Each pass measures with the bars
// the previous pass chose. A horizontal bar shrinks area_h, which may call for a vertical bar,
// which shrinks area_w and may call for a horizontal bar. The third pass lets this chain settle. A
// stale or empty layout shows no bars and keeps a default origin.
void MapWindow::arrange() {
    QWidget* central = centralWidget();
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const double full_w = central->width(), full_h = central->height();
    bool h_shown = false, v_shown = false;
    MapScrollAxis h_axis, v_axis;
    MapPoint origin;
    bool usable = layout_.cells.size() == static_cast<size_t>(adv_.room_count()) + 1 && !layout_.empty();
    if (usable) {
        MapGeometry geometry(layout_, settings_);
        // The focus is the highlighted room when the layout draws it, otherwise the room the
        // layout started from.
        int focus = layout_.drawn(adv_, current_room_) ? current_room_ : layout_.start_room;
        // A bar along one side takes room from the other axis: settle in two passes.
        for (int pass = 0; pass < 3; ++pass) {
            double area_w = full_w - (v_shown ? thickness : 0);
            double area_h = full_h - (h_shown ? thickness : 0);
            origin = geometry.origin(area_w, area_h, settings_.focus, adv_, focus);
            h_axis = scroll_axis(origin.x, geometry.total_width(), area_w);
            v_axis = scroll_axis(origin.y, geometry.total_height(), area_h);
            h_shown = h_axis.shown;
            v_shown = v_axis.shown;
        }
    }
    const int area_w = static_cast<int>(full_w) - (v_shown ? thickness : 0);
    const int area_h = static_cast<int>(full_h) - (h_shown ? thickness : 0);
    arranging_ = true;
    // std::max guards against negative sizes when the window is narrower than a bar.
    canvas_->setGeometry(0, 0, std::max(area_w, 0), std::max(area_h, 0));
    hbar_->setVisible(h_shown);
    vbar_->setVisible(v_shown);
    if (h_shown) {
        hbar_->setGeometry(0, area_h, area_w, thickness);
        hbar_->setRange(0, h_axis.maximum);
        hbar_->setPageStep(std::max(area_w, 1));
        hbar_->setSingleStep(std::max(area_w / 10, 1));
        hbar_->setValue(h_axis.value);
        hbar_hi_ = h_axis.hi;
        // The origin is read back from the bar after setValue because QScrollBar clamps the value
        // to its range. For example, with hi 300 and value 120, origin.x becomes 180.
        origin.x = hbar_hi_ - hbar_->value();
    }
    if (v_shown) {
        vbar_->setGeometry(area_w, 0, thickness, area_h);
        vbar_->setRange(0, v_axis.maximum);
        vbar_->setPageStep(std::max(area_h, 1));
        vbar_->setSingleStep(std::max(area_h / 10, 1));
        vbar_->setValue(v_axis.value);
        vbar_hi_ = v_axis.hi;
        origin.y = vbar_hi_ - vbar_->value();
    }
    arranging_ = false;
    origin_ = origin;
    canvas_->update();
}

void MapWindow::bar_moved() {
    if (arranging_) return;
    // A hidden bar leaves its axis at the origin arrange computed.
    if (hbar_->isVisible()) origin_.x = hbar_hi_ - hbar_->value();
    if (vbar_->isVisible()) origin_.y = vbar_hi_ - vbar_->value();
    canvas_->update();
}

void MapWindow::paint_canvas(QPainter& painter) const {
    const QSizeF area = canvas_->size();
    if (!drawable()) {
        // A stale or too-small canvas gets only the background fill.
        painter.fillRect(QRectF(QPointF(0, 0), area), colour_from_packed(settings_.background));
        return;
    }
    paint_map(painter, MapScene{adv_, layout_, settings_, origin_, current_room_}, area);
}

QImage MapWindow::map_image() const {
    // expandedTo(1, 1) keeps a zero-sized canvas from giving a null image. The image goes through
    // paint_canvas, so it matches the screen.
    QImage image(canvas_->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    paint_canvas(painter);
    return image;
}

// Only left and right buttons act. Icons are tested before rooms, so an icon drawn over a box
// wins. Every click that leads nowhere becomes a zoom click.
void MapWindow::canvas_clicked(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (!drawable() || layout_.empty()) {
        zoom_click(button, shift);
        return;
    }
    const bool runner = scope_ == MapScope::kVisitedRooms;
    const QPointF at = event->position();
    MapGeometry geometry(layout_, settings_);
    if (auto icon = geometry.icon_at(adv_, origin_, at.x(), at.y())) {
        int dest = layout_.icons[*icon].dest;
        // In the Runner an icon leads to another level of the map once the
        // player has been there.
        if (runner && adv_.valid_room(dest) && adv_.room(dest).visited) {
            show_level(dest);
            return;
        }
        zoom_click(button, shift);
        return;
    }
    int room = geometry.room_at(adv_, origin_, at.x(), at.y());
    // room_at gives 0 when no box is under the point. Only an unshifted left click in the Runner
    // turns into a command.
    if (room != 0 && runner && button == Qt::LeftButton && !shift) {
        // The command uses the short description with its markup stripped, in lower case.
        QString name = QString::fromStdString(strip_markup(adv_.room(room).short_desc)).toLower();
        if (input_line_) {
            // The input line's window is activated first, so the command's result is shown there.
            input_line_->window()->activateWindow();
            input_line_->setFocus();
        }
        emit command_typed(QStringLiteral("Goto ") + name);
        return;
    }
    zoom_click(button, shift);
}

// Runner only: the pointing hand appears exactly where a click would open another level, by the
// same visited-destination test as canvas_clicked.
void MapWindow::canvas_hovered(QMouseEvent* event) {
    if (scope_ != MapScope::kVisitedRooms || !drawable()) return;
    MapGeometry geometry(layout_, settings_);
    const QPointF at = event->position();
    auto icon = geometry.icon_at(adv_, origin_, at.x(), at.y());
    bool leads_on = false;
    if (icon) {
        int dest = layout_.icons[*icon].dest;
        leads_on = adv_.valid_room(dest) && adv_.room(dest).visited;
    }
    if (leads_on)
        canvas_->setCursor(Qt::PointingHandCursor);
    else
        canvas_->unsetCursor();
}

// Left zooms in and right zooms out; with Shift the same buttons step the font size up or down by
// one instead.
void MapWindow::zoom_click(Qt::MouseButton button, bool shift) {
    const bool in = button == Qt::LeftButton;
    if (shift)
        change_font_size(in ? 1 : -1);
    else if (in)
        zoom_in();
    else
        zoom_out();
}

bool MapWindow::zoom_in() {
    // An empty result means the zoom limit is reached: a message is shown, false is returned and
    // nothing is written.
    auto zoom = zoomed_in(settings_.zoom);
    if (!zoom) {
        notify(QString::fromLatin1(kMapMaxZoomMessage), QMessageBox::NoIcon);
        return false;
    }
    settings_.zoom = *zoom;
    write_settings();
    // arrange is needed because zoom changes the map's extent and so the bars.
    arrange();
    return true;
}

bool MapWindow::zoom_out() {
    auto zoom = zoomed_out(settings_.zoom);
    if (!zoom) {
        notify(QString::fromLatin1(kMapMinZoomMessage), QMessageBox::NoIcon);
        return false;
    }
    settings_.zoom = *zoom;
    write_settings();
    arrange();
    return true;
}

// Only repaints, without arrange, so the scroll ranges stay as they were.
bool MapWindow::change_font_size(int delta) {
    if (!step_font_size(settings_, delta)) return false;
    write_settings();
    canvas_->update();
    return true;
}

void MapWindow::apply_settings(const MapSettings& settings) {
    settings_ = settings;
    // The copy is sanitised before it is used or written.
    sanitise(settings_);
    apply_on_top();
    write_settings();
    arrange();
}

// The snapshot `before` lets Cancel restore every field. The live callback copies only box_w and
// box_h, so other choices take effect only through OK and apply_settings.
void MapWindow::open_options() {
    const MapSettings before = settings_;
    // "<" and ">" reshape the map at once; Cancel puts the shape back.
    MapOptionsDialog dialog(
        settings_, scope_ == MapScope::kVisitedRooms,
        [this](const MapSettings& shaped) {
            settings_.box_w = shaped.box_w;
            settings_.box_h = shaped.box_h;
            arrange();
        },
        this);
    if (dialog.exec() == QDialog::Accepted) {
        apply_settings(dialog.chosen());
    } else {
        settings_ = before;
        arrange();
    }
}

// The printout is the canvas image at screen size, scaled to fit the printable area and centred.
// Orientation is chosen before begin() so it applies to the page. The return value is the error
// text, or empty on success.
QString MapWindow::print_to(QPrinter& printer) {
    const QImage image = map_image();
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Error - The printer could not be started.");
    // Painter coordinates start at the top-left of the printable area.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The image is fitted to the page width first and to the height if it is too tall. For
    // example, an 800x600 image on a 4800x6800 page scales by 6 to 4800x3600 and is placed 1600
    // from the top.
    double scale = page.width() / image.width();
    if (image.height() * scale > page.height()) scale = page.height() / image.height();
    const QSizeF printed(image.width() * scale, image.height() * scale);
    const QRectF target(page.left() + (page.width() - printed.width()) / 2,
                        page.top() + (page.height() - printed.height()) / 2, printed.width(), printed.height());
    painter.drawImage(target, image);
    if (!painter.end()) return QStringLiteral("Error - The map could not be printed.");
    return {};
}

void MapWindow::print_map() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print map"));
    // A cancelled print dialog returns with no message.
    if (dialog.exec() != QDialog::Accepted) return;
    QString error = print_to(printer);
    if (!error.isEmpty()) notify(error, QMessageBox::Warning);
}

void MapWindow::save_settings() {
    // remember_place first copies the window's present size and place into settings_, so
    // write_settings stores them.
    remember_place();
    write_settings();
}

void MapWindow::closeEvent(QCloseEvent* event) {
    // The settings are saved before `closed` is emitted, so a handler of that signal sees them
    // already stored.
    save_settings();
    event->accept();
    emit closed();
}

// Escape closes the map. Other keys go to the input line when one is set; otherwise they are
// handled as usual.
void MapWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (!input_line_) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Typing in the map goes on in the main window's input line.
    input_line_->window()->activateWindow();
    input_line_->setFocus();
    // A copy of the event is sent because the original belongs to this window's delivery. After
    // the focus move, later keys go to the input line directly.
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                        static_cast<ushort>(event->count()));
    QCoreApplication::sendEvent(input_line_, &forwarded);
}

void MapWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The bars and the origin depend on the canvas size.
    arrange();
}

// The size comes from twips, and the position only in the Runner and only when both top and left
// are above kMapPositionNotSet. A stored width at least as wide as the screen opens maximised,
// which matches remember_place. placed_once_ marks the geometry as real for remember_place and
// apply_on_top.
void MapWindow::restore_place() {
    QScreen* screen = main_window_ ? main_window_->screen() : QGuiApplication::primaryScreen();
    const int width = to_pixels(settings_.width), height = to_pixels(settings_.height);
    resize(width, height);
    if (scope_ == MapScope::kVisitedRooms && settings_.top > kMapPositionNotSet &&
        settings_.left > kMapPositionNotSet)
        move(to_pixels(settings_.left), to_pixels(settings_.top));
    if (screen && width >= screen->availableGeometry().width())
        showMaximized();
    else
        show();
    placed_once_ = true;
}

void MapWindow::remember_place() {
    // Until the window has been placed once, its size is not real and would overwrite the stored
    // one.
    if (!placed_once_) return;
    QScreen* screen = this->screen();
    // A maximised window is stored as wide as the screen, so it opens maximised again.
    const int width = isMaximized() && screen ? screen->availableGeometry().width() : this->width();
    const int height = isMaximized() && screen ? screen->availableGeometry().height() : this->height();
    settings_.width = to_twips(width);
    settings_.height = to_twips(height);
    // The position is not stored while maximised, so the last normal position survives.
    if (scope_ == MapScope::kVisitedRooms && !isMaximized()) {
        settings_.left = to_twips(x());
        settings_.top = to_twips(y());
    }
}

// Gives the window the main window as its parent or makes it top-level. setParent hides a widget,
// so the visibility and geometry are saved first. Qt::Window keeps it a separate window under its
// new parent. Nothing happens when the parent already matches.
void MapWindow::apply_on_top() {
    // The Generator always keeps its map with its main window; the Runner
    // as its settings say.
    QWidget* owner = (scope_ == MapScope::kAllRooms || settings_.on_top) ? main_window_.data() : nullptr;
    if (parentWidget() == owner) return;
    const bool was_visible = isVisible();
    const QRect place = geometry();
    setParent(owner, windowFlags() | Qt::Window);
    // The geometry is restored only once the window has been placed, so a window that has never
    // been shown keeps its size unset.
    if (placed_once_) setGeometry(place);
    if (was_visible) show();
}

void MapWindow::write_settings() {
    // A fresh store is opened for each write.
    QSettings store(platform::kSettingsOrganisation, platform::kSettingsApplication);
    write_map_settings(store, settings_, scope_);
}

void MapWindow::notify(const QString& text, QMessageBox::Icon icon) {
    // A set sink takes every message in place of the modal box.
    if (message_sink_) {
        message_sink_(text, icon);
        return;
    }
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

}  // namespace vortan
