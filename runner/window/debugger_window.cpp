/*
 * Shows and edits game state through debug_choices, debug_fields and debug_apply. A tab bar picks
 * the page, a combo box picks the record, and a form shows one widget per field. chosen_ keeps
 * each page's selected record so a page returns to it when its tab is chosen again. filling_
 * silences the chooser's index signal while fill_chooser refills it. update_fields fetches fresh
 * fields and rebuilds the form only when the labels, kinds or options change; otherwise it writes
 * the new values into the existing widgets. Edits go through edited, which applies them and
 * redraws.
 */
#include "runner/window/debugger_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "runner/game/engine.h"

namespace vortan::runner {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Same labels, kinds and lists: the widgets can stay and take new values.
bool same_shape(const std::vector<DebugField>& a, const std::vector<DebugField>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].label != b[i].label || a[i].kind != b[i].kind || a[i].options != b[i].options) return false;
    return true;
}

}  // namespace

DebuggerWindow::DebuggerWindow(Engine& engine, QWidget* main_window)
    : QWidget(main_window, Qt::Tool), engine_(engine) {
    setWindowTitle(QStringLiteral("VORTAN Debugger"));
    setObjectName(QStringLiteral("debugger_window"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("debugger_tabs"));
    // Tabs are added in DebugPage order, so page() can cast the tab index straight to DebugPage.
    for (int page = 0; page < kDebugPageCount; ++page)
        tabs_->addTab(QLatin1String(debug_page_caption(static_cast<DebugPage>(page))));
    layout->addWidget(tabs_);
    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QStringLiteral("debugger_chooser"));
    // The drop-down lists the records of the page: it takes the page's caption.
    chooser_->setAccessibleName(tabs_->tabText(0));
    layout->addWidget(chooser_);
    auto* fields = new QWidget(this);
    form_ = new QFormLayout(fields);
    layout->addWidget(fields);
    layout->addStretch(1);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int page) {
        chooser_->setAccessibleName(tabs_->tabText(page));
        // The chooser is refilled before the fields are drawn, because item() reads the chooser's
        // index.
        fill_chooser();
        update_fields();
    });
    connect(chooser_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // clear() and addItem emit this signal while fill_chooser runs. Without the guard, the -1
        // from clear() would overwrite the page's remembered record.
        if (filling_) return;
        chosen_[static_cast<size_t>(tabs_->currentIndex())] = index;
        update_fields();
    });
    setFixedSize(380, 300);
}

DebugPage DebuggerWindow::page() const { return static_cast<DebugPage>(tabs_->currentIndex()); }

void DebuggerWindow::show_page(DebugPage page) { tabs_->setCurrentIndex(static_cast<int>(page)); }

int DebuggerWindow::item() const {
    // The player page has a single record, index 0, and its chooser is hidden.
    if (page() == DebugPage::kPlayer) return 0;
    return chooser_->currentIndex();
}

void DebuggerWindow::choose(int item) { chooser_->setCurrentIndex(item); }

QWidget* DebuggerWindow::field_widget(int field) const {
    // An index outside widgets_ gives null; for example, field 5 with three widgets.
    return field >= 0 && static_cast<size_t>(field) < widgets_.size() ? widgets_[static_cast<size_t>(field)] : nullptr;
}

void DebuggerWindow::initialise() {
    for (int page = 0; page < kDebugPageCount; ++page)
        chosen_[static_cast<size_t>(page)] = debug_choices(engine_.adv, static_cast<DebugPage>(page)).empty() ? -1 : 0;
    fill_chooser();
    // Empties the form and shown_, so widgets from a previous adventure are never reused: any
    // nonempty field list then differs in shape.
    rebuild({});
    update_fields();
}

void DebuggerWindow::fill_chooser() {
    filling_ = true;
    chooser_->clear();
    const DebugPage now = page();
    for (const std::string& name : debug_choices(engine_.adv, now)) chooser_->addItem(q(name));
    chooser_->setVisible(now != DebugPage::kPlayer);
    int& chosen = chosen_[static_cast<size_t>(tabs_->currentIndex())];
    // Pulls the remembered record back into range when the page now has fewer records. For
    // example, 7 with five records becomes 4, and with none it becomes -1.
    if (chosen >= chooser_->count()) chosen = chooser_->count() - 1;
    chooser_->setCurrentIndex(chosen);
    filling_ = false;
}

void DebuggerWindow::update_fields() {
    std::vector<DebugField> fields = debug_fields(engine_, page(), item());
    // shown_ is set after rebuild because rebuild clears it.
    if (!same_shape(fields, shown_)) rebuild(fields);
    shown_ = fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const DebugField& field = fields[i];
        // There is one widget per field here, because either the shape matched or rebuild has just
        // made them.
        QWidget* widget = widgets_[i];
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // The blocker keeps setting the value from emitting any of the box's signals.
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(field.choice);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // What the player is typing stays until it is finished.
            if (!line->hasFocus() || !line->isModified()) line->setText(q(field.text));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(q(field.text));
        }
    }
}

void DebuggerWindow::rebuild(const std::vector<DebugField>& fields) {
    while (form_->rowCount() > 0) form_->removeRow(0);
    widgets_.clear();
    shown_.clear();
    for (size_t i = 0; i < fields.size(); ++i) {
        const DebugField& field = fields[i];
        const int index = static_cast<int>(i);
        QWidget* widget = nullptr;
        switch (field.kind) {
        case FieldKind::kChoice: {
            auto* box = new QComboBox;
            for (const std::string& option : field.options) box->addItem(q(option));
            // activated fires only on the player's choice, not on setCurrentIndex, so redrawing
            // never applies an edit.
            connect(box, &QComboBox::activated, this, [this, index](int chosen) { edited(index, chosen, {}); });
            widget = box;
            break;
        }
        case FieldKind::kNumber:
        case FieldKind::kText: {
            auto* line = new QLineEdit;
            connect(line, &QLineEdit::editingFinished, this, [this, index, line] {
                // editingFinished fires on Enter and again when focus leaves. The modified flag
                // stops an unchanged value, or the same value a second time, from being applied.
                if (line->isModified()) edited(index, -1, line->text());
                line->setModified(false);
            });
            widget = line;
            break;
        }
        case FieldKind::kReadOnly: {
            auto* label = new QLabel;
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            widget = label;
            break;
        }
        }
        // Fields are named by their index: debugger_field_0, debugger_field_1, and so on.
        widget->setObjectName(QStringLiteral("debugger_field_%1").arg(index));
        form_->addRow(q(field.label), widget);
        widgets_.push_back(widget);
    }
}

void DebuggerWindow::edited(int field, int choice, const QString& text) {
    // Choice fields pass their index with empty text; text and number fields pass -1 with their
    // text.
    debug_apply(engine_, page(), item(), field, choice, text.toStdString());
    // The field shows what the game now holds (a number as it was read).
    if (auto* line = qobject_cast<QLineEdit*>(field_widget(field))) line->setModified(false);
    // Redraws the form, which may rebuild it if the edit changed the field shapes.
    update_fields();
}

}  // namespace vortan::runner
