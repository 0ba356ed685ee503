/*
 * Builds a floating tool window of buttons that send command text to the main window, plus a list
 * from which a picked entry becomes a command. The constructor lays out the direction buttons on a
 * compass grid and the action buttons below it, and each sends command_typed. The list buttons
 * call open_list, which fills the hidden list from panel_list and shows it through set_tall.
 * close_list and the "List" toggle also go through set_tall, which keeps the toggle's checked
 * state, the list's visibility and the Inventory caption in step. update_buttons rereads the turn
 * count and the usable exits each time it is called.
 */
#include "runner/window/control_panel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "runner/world/movement.h"

namespace vortan::runner {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Where each direction button stands on the compass rose (row, column).
struct Place { int row, column; };
// Maps a direction to its grid cell. The eight compass points sit round a 3x3 square, up and down
// take column 3, and in and out take column 4. Any other value lands in the centre cell (1,1),
// which no listed direction uses.
Place place_of(int direction) {
    switch (direction) {
    case kNorthWest: return {0, 0};
    case kNorth: return {0, 1};
    case kNorthEast: return {0, 2};
    case kWest: return {1, 0};
    case kEast: return {1, 2};
    case kSouthWest: return {2, 0};
    case kSouth: return {2, 1};
    case kSouthEast: return {2, 2};
    case kUp: return {0, 3};
    case kDown: return {2, 3};
    case kIn: return {0, 4};
    case kOut: return {2, 4};
    default: return {1, 1};
    }
}

}  // namespace

ControlPanel::ControlPanel(const Adventure& adv, QWidget* main_window)
    : QWidget(main_window, Qt::Tool), adv_(adv) {
    setWindowTitle(QStringLiteral("Control Panel"));
    setObjectName(QStringLiteral("control_panel"));
    auto* layout = new QVBoxLayout(this);
    auto* compass = new QGridLayout;
    auto* actions = new QGridLayout;
    int action_slot = 0;
    for (const PanelButton& spec : panel_buttons()) {
        auto* button = new QPushButton(QLatin1String(spec.caption), this);
        // button() looks buttons up by this "panel_" + caption name, so two specs with the same
        // caption would make only one of them reachable.
        button->setObjectName(QStringLiteral("panel_") + QLatin1String(spec.caption));
        // Routes this button's key presses through eventFilter.
        button->installEventFilter(this);
        const QString command = QLatin1String(spec.command);
        connect(button, &QPushButton::clicked, this, [this, command, button] {
            // While a list is open, "Inventory" is its "Cancel".
            if (button == inventory_ && list_open()) {
                close_list();
                return;
            }
            emit command_typed(command);
        });
        // A spec with a direction of zero or more is a compass button; a negative one is an action
        // button.
        if (spec.direction >= 0) {
            const Place at = place_of(spec.direction);
            compass->addWidget(button, at.row, at.column);
            direction_buttons_[spec.direction] = button;
        } else {
            // Action buttons fill row 2 from column 0 onward. The list buttons below fill rows 0
            // and 1, three to a row.
            actions->addWidget(button, 2, action_slot++);
            // open_list, close_list and set_tall use inventory_ without a null check, so
            // panel_buttons() must include an "Inventory" entry.
            if (QLatin1String(spec.caption) == QLatin1String("Inventory")) inventory_ = button;
        }
    }
    int slot = 0;
    for (const PanelListButton& spec : panel_list_buttons()) {
        auto* button = new QPushButton(QLatin1String(spec.caption), this);
        button->setObjectName(QStringLiteral("panel_") + QLatin1String(spec.caption));
        button->installEventFilter(this);
        const PanelList kind = spec.list;
        connect(button, &QPushButton::clicked, this, [this, kind] { open_list(kind); });
        // Slot n goes to row n / 3, column n % 3; for example slot 4 lands at row 1, column 1.
        actions->addWidget(button, slot / 3, slot % 3);
        ++slot;
    }
    // Pressing the toggle only shows or hides the list through set_tall. It does not refill the
    // list, so the entries from the last open_list remain.
    tall_toggle_ = new QPushButton(QStringLiteral("List"), this);
    tall_toggle_->setObjectName(QStringLiteral("panel_toggle"));
    tall_toggle_->setCheckable(true);
    connect(tall_toggle_, &QPushButton::toggled, this, &ControlPanel::set_tall);
    // The toggle takes the column after the last action button in row 2.
    actions->addWidget(tall_toggle_, 2, action_slot);
    layout->addLayout(compass);
    layout->addLayout(actions);
    auto* counter_row = new QHBoxLayout;
    auto* counter_caption = new QLabel(QStringLiteral("Turns:"), this);
    counter_ = new QLabel(QStringLiteral("0"), this);
    counter_->setObjectName(QStringLiteral("panel_counter"));
    counter_->setAccessibleName(QStringLiteral("Turns"));
    counter_caption->setBuddy(counter_);
    counter_row->addWidget(counter_caption);
    counter_row->addWidget(counter_, 1);
    layout->addLayout(counter_row);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("panel_list"));
    list_->setAccessibleName(QStringLiteral("List"));
    // Hidden at the start, so list_open() is false until a list is opened.
    list_->hide();
    auto chosen = [this](QListWidgetItem* item) {
        if (!list_open() || !item) return;  // a click may also count as an activation
        // The command is built from the kind that open_list stored. The list closes before the
        // command goes out, so a command_typed handler already sees list_open() false.
        const QString command = q(panel_list_command(list_kind_, item->text().toStdString()));
        close_list();
        emit command_typed(command);
    };
    connect(list_, &QListWidget::itemClicked, this, chosen);
    // When one click raises both signals, the first call closes the list, and the list_open()
    // check then makes the second call return early.
    connect(list_, &QListWidget::itemActivated, this, chosen);
    layout->addWidget(list_, 1);
    // Sets the counter and the compass buttons to the state they start in.
    update_buttons();
}

QPushButton* ControlPanel::button(const QString& caption) const {
    // The caption must match the spec's caption exactly, including any '&'. If no button matches,
    // the result is null.
    return findChild<QPushButton*>(QStringLiteral("panel_") + caption);
}

bool ControlPanel::list_open() const { return !list_->isHidden(); }

void ControlPanel::update_buttons() {
    // The counter is updated before the room check, so it changes even while the player is in no
    // room.
    counter_->setText(QString::number(adv_.turns));
    // Where the player is in no room the buttons stay as they were.
    if (!adv_.valid_room(adv_.player.room)) return;
    // The array is indexed by direction, so every key in direction_buttons_ must be below
    // kDirections.
    const std::array<bool, kDirections> enabled = enabled_direction_buttons(adv_);
    for (auto& [direction, button] : direction_buttons_) button->setEnabled(enabled[static_cast<size_t>(direction)]);
}

void ControlPanel::open_list(PanelList list) {
    // Remembered so a later pick can be turned into a command of this kind.
    list_kind_ = list;
    for (const PanelListButton& spec : panel_list_buttons())
        if (spec.list == list) list_->setAccessibleName(QString(QLatin1String(spec.caption)).remove(QLatin1Char('&')));
    // The list is cleared first so the entries of an earlier list do not pile up.
    list_->clear();
    for (const std::string& entry : panel_list(adv_, list)) list_->addItem(q(entry));
    inventory_->setText(QStringLiteral("Cancel"));
    set_tall(true);
}

void ControlPanel::close_list() {
    inventory_->setText(QStringLiteral("Inventory"));
    set_tall(false);
}

void ControlPanel::set_tall(bool tall) {
    list_->setVisible(tall);
    {
        // Without the blocker, setChecked would emit toggled and call set_tall again, for example
        // from open_list while the toggle is unchecked.
        const QSignalBlocker quiet(tall_toggle_);
        tall_toggle_->setChecked(tall);
    }
    // Hiding the list with the toggle also turns "Cancel" back into "Inventory".
    if (!tall) inventory_->setText(QStringLiteral("Inventory"));
    // Resizes the window to fit with the list shown or hidden.
    adjustSize();
}

void ControlPanel::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

bool ControlPanel::eventFilter(QObject* watched, QEvent* event) {
    // Typing on a button goes on in the main window's input line.
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only text that begins with a printable character is passed on, and it is lowercased ("A"
        // becomes "a"). Keys with no printable text keep their normal effect on the button.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            emit key_typed(key->text().toLower());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vortan::runner
