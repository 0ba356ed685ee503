/*
 * Draws one task's dependency tree in a single-column tree view: one item per node, with a painted
 * badge icon and the node's kind as its tooltip and accessible description. Each item keeps the
 * node's icon number and tag in its item data. node_clicked reads them back and turns a click into
 * a record kind and index for on_open_record, or into on_no_tag. The window's size is read in
 * twips from the generator settings when it is built and written back on close. The tree is also
 * cleared on close, so every opening needs a fresh draw.
 */
#include "generator/window/dependency_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "generator/window/generator_settings.h"
#include "platform/settings_store.h"

namespace vortan::generator {

namespace {

// Sizes used when nothing is stored; restore_size divides them by kTwipsPerPixel to get pixels.
constexpr int kDefaultHeightTwips = 4500;
constexpr int kDefaultWidthTwips = 5000;

QString kind_name(DependencyIcon icon) {
    switch (icon) {
    case DependencyIcon::kTask: return QStringLiteral("Task");
    case DependencyIcon::kObject: return QStringLiteral("Object to hold or see");
    case DependencyIcon::kWornObject: return QStringLiteral("Object to wear");
    case DependencyIcon::kGatedRoom: return QStringLiteral("Room reached after a task");
    case DependencyIcon::kCharacterWith: return QStringLiteral("Character");
    case DependencyIcon::kCharacterNotWith: return QStringLiteral("Character not to be with");
    case DependencyIcon::kEvent: return QStringLiteral("Event");
    }
    return {};
}

// A small picture per kind of node: a coloured badge with the kind's letter.
QIcon node_icon(DependencyIcon icon) {
    struct Look {
        QColor colour;
        QChar letter;
    };
    // An icon value outside the listed kinds keeps this grey "?" badge.
    Look look{Qt::gray, QLatin1Char('?')};
    switch (icon) {
    case DependencyIcon::kTask: look = {QColor(0x2f, 0x5f, 0xb0), QLatin1Char('T')}; break;
    case DependencyIcon::kObject: look = {QColor(0x2f, 0x8f, 0x3f), QLatin1Char('O')}; break;
    case DependencyIcon::kWornObject: look = {QColor(0x80, 0x40, 0xa0), QLatin1Char('W')}; break;
    case DependencyIcon::kGatedRoom: look = {QColor(0x8f, 0x5f, 0x2f), QLatin1Char('R')}; break;
    case DependencyIcon::kCharacterWith: look = {QColor(0x1f, 0x8f, 0x8f), QLatin1Char('C')}; break;
    case DependencyIcon::kCharacterNotWith: look = {QColor(0xb0, 0x2f, 0x2f), QLatin1Char('C')}; break;
    case DependencyIcon::kEvent: look = {QColor(0xd0, 0x80, 0x10), QLatin1Char('E')}; break;
    }
    // A transparent 16 by 16 pixmap; the rounded square is inset by half a pixel so its
    // antialiased edge stays inside the picture.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(look.colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(look.letter));
    // Characters not to be with share the letter C with other characters; besides the colour, a
    // white diagonal stroke sets them apart.
    if (icon == DependencyIcon::kCharacterNotWith) {
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawLine(QPointF(2, 14), QPointF(14, 2));
    }
    // The painter must finish before the pixmap is wrapped in an icon.
    painter.end();
    return QIcon(picture);
}

QTreeWidgetItem* make_item(const DependencyNode& node) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node.caption)});
    item->setIcon(0, node_icon(node.icon));
    item->setToolTip(0, kind_name(node.icon));
    item->setData(0, DependencyWindow::kIconRole, static_cast<int>(node.icon));
    // node_clicked takes any negative tag as "no record" and calls on_no_tag instead of looking up
    // a kind.
    item->setData(0, DependencyWindow::kTagRole, node.tag ? *node.tag : -1);
    item->setData(0, Qt::AccessibleDescriptionRole, kind_name(node.icon));
    // Node texts are never edited.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

DependencyWindow::DependencyWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), tree_(new QTreeWidget), note_(new QLabel), menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("TaskDependencies"));
    setWindowTitle(QStringLiteral("Task Dependencies"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tree_, 1);
    layout->addWidget(note_);
    note_->setWordWrap(true);
    // The note stays hidden until a drawn tree turns out to be cut short.
    note_->hide();

    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setAccessibleName(QStringLiteral("Task Dependencies"));
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { node_clicked(item); });
    // The request gives a position in the viewport's coordinates, so it is mapped from the
    // viewport to the screen before the menu pops up.
    connect(tree_, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(tree_->viewport()->mapToGlobal(at)); });

    connect(menu_->addAction(QStringLiteral("&Expand All")), &QAction::triggered, this, &DependencyWindow::expand_all);
    connect(menu_->addAction(QStringLiteral("&Collapse All")), &QAction::triggered, this,
            &DependencyWindow::collapse_all);
    menu_->addAction(QStringLiteral("&Print"))->setEnabled(false);
    connect(menu_->addAction(QStringLiteral("&Exit")), &QAction::triggered, this, &QWidget::close);
    restore_size();
}

// Worn and held objects both open the object editor. A character not to be with has no record
// kind, so clicking it does nothing even when it has a tag.
std::optional<RecordKind> DependencyWindow::record_kind(DependencyIcon icon) {
    switch (icon) {
    case DependencyIcon::kTask: return RecordKind::kTask;
    case DependencyIcon::kObject:
    case DependencyIcon::kWornObject: return RecordKind::kObject;
    case DependencyIcon::kGatedRoom: return RecordKind::kRoom;
    case DependencyIcon::kCharacterWith: return RecordKind::kCharacter;
    case DependencyIcon::kEvent: return RecordKind::kEvent;
    case DependencyIcon::kCharacterNotWith: break;
    }
    return std::nullopt;
}

void DependencyWindow::restore_size() {
    platform::SettingsSection settings(platform::kGeneratorSection);
    const auto twips = [&settings](const char* key, int fallback) {
        // Stored values are clamped to 1500..150000 twips before conversion, so a missing, damaged
        // or huge entry still gives a usable size; a stored 200000 becomes 150000.
        return static_cast<int>(std::clamp<long long>(settings.read_number(key, fallback), 1500, 150000));
    };
    // Integer division drops any fraction of a pixel.
    resize(twips("dep_width", kDefaultWidthTwips) / kTwipsPerPixel,
           twips("dep_height", kDefaultHeightTwips) / kTwipsPerPixel);
}

void DependencyWindow::clear_tree() {
    tree_->clear();
    note_->hide();
}

void DependencyWindow::draw(const Adventure& adv, int task) {
    clear_tree();
    const DependencyTree built = build_dependency_tree(adv, task);
    // With no nodes the view stays empty and no root item is made.
    if (built.node_count == 0) return;
    QTreeWidgetItem* root = make_item(built.root);
    tree_->addTopLevelItem(root);
    // Depth first without recursion: a chain of tasks can be thousands deep.
    std::vector<std::pair<const DependencyNode*, QTreeWidgetItem*>> pending{{&built.root, root}};
    while (!pending.empty()) {
        // Each pending pair links a node with the item already made for it, so a child is attached
        // to its parent before it is pushed. The node pointers stay valid because `built` outlives
        // the loop.
        const auto [node, item] = pending.back();
        pending.pop_back();
        // Children keep their order under their parent. The stack only changes the order in which
        // subtrees are filled in, not the shape of the finished tree.
        for (const DependencyNode& child : node->children) {
            QTreeWidgetItem* child_item = make_item(child);
            item->addChild(child_item);
            pending.emplace_back(&child, child_item);
        }
    }
    // Only the root is expanded, so its children show and every deeper level starts collapsed.
    root->setExpanded(true);
    if (built.cut_short) {
        // node_count is the number of nodes built before the builder stopped.
        note_->setText(QStringLiteral("The tree is too large to show whole: it stops after %1 entries.")
                           .arg(static_cast<qulonglong>(built.node_count)));
        note_->show();
    }
}

void DependencyWindow::expand_all() {
    std::vector<QTreeWidgetItem*> items;
    // The iterator visits parents before their children. Walking the collected list backwards
    // expands every child before its parent, and no item is expanded while the iterator is still
    // running.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) items.push_back(*it);
    std::for_each(items.rbegin(), items.rend(), [](QTreeWidgetItem* item) { item->setExpanded(true); });
}

void DependencyWindow::collapse_all() {
    // Collapses every item at every depth, not only the top level.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) (*it)->setExpanded(false);
}

void DependencyWindow::node_clicked(QTreeWidgetItem* item) {
    if (!item) return;
    // The icon and tag come back from the item data that make_item set.
    const auto icon = static_cast<DependencyIcon>(item->data(0, kIconRole).toInt());
    const int tag = item->data(0, kTagRole).toInt();
    // A negative tag calls on_no_tag whatever the icon is, and never reaches record_kind.
    if (tag < 0) {
        if (on_no_tag) on_no_tag();
        return;
    }
    const auto kind = record_kind(icon);
    // A click is ignored when the callback is unset or the icon has no record kind.
    if (kind && on_open_record) on_open_record(*kind, tag);
}

void DependencyWindow::closeEvent(QCloseEvent* event) {
    platform::SettingsSection settings(platform::kGeneratorSection);
    // The sizes are widened to long long before they are multiplied into twips; restore_size reads
    // these keys back and clamps them.
    settings.write_number("dep_height", static_cast<long long>(height()) * kTwipsPerPixel);
    settings.write_number("dep_width", static_cast<long long>(width()) * kTwipsPerPixel);
    // Writes the stored size out now, rather than leaving it pending in the store.
    settings.sync();
    // The tree is discarded; the next opening draws afresh.
    clear_tree();
    event->accept();
}

}  // namespace vortan::generator
