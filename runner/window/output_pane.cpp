#include "runner/window/output_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vortan::runner {

namespace {

QColor to_qcolor(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

Qt::Alignment to_qt(Align align) {
    switch (align) {
        case Align::kRight: return Qt::AlignRight;
        case Align::kCentre: return Qt::AlignHCenter;
        case Align::kLeft: break;
    }
    return Qt::AlignLeft;
}

// A word of the pane ends at a blank or a double quote either way, at an
// opening bracket backwards and at these forwards.
bool starts_word_after(QChar ch) { return ch.isSpace() || ch == QLatin1Char('"') || ch == QLatin1Char('('); }
bool ends_word_at(QChar ch) {
    return ch.isSpace() || ch == QLatin1Char('"') || ch == QLatin1Char(',') || ch == QLatin1Char('!') ||
           ch == QLatin1Char(')');
}

}  // namespace

std::optional<std::string> link_for_word(const std::string& raw) {
    std::string word = raw;
    // Trailing sentence punctuation is not part of an address.
    while (!word.empty() && std::string(".,;:!?)'").find(word.back()) != std::string::npos) word.pop_back();
    while (!word.empty() && (word.front() == '(' || word.front() == '\'')) word.erase(0, 1);
    if (word.empty()) return std::nullopt;
    auto starts = [&word](const char* prefix) { return word.rfind(prefix, 0) == 0; };
    std::string address;
    if (starts("http://") || starts("https://")) {
        address = word;
    } else if (starts("www.")) {
        address = "http://" + word;
    } else if (starts("mailto:")) {
        address = word;
    } else {
        size_t at = word.find('@');
        size_t dot = word.find('.', at == std::string::npos ? 0 : at);
        if (at == std::string::npos || at == 0 || dot == std::string::npos || dot + 1 >= word.size()) return std::nullopt;
        address = "mailto:" + word;
    }
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto")))
        return std::nullopt;
    if (scheme != QLatin1String("mailto") && url.host().isEmpty()) return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

QString word_at(const QString& paragraph, int position) {
    const int size = static_cast<int>(paragraph.size());
    position = std::clamp(position, 0, size);
    int start = position;
    while (start > 0 && !starts_word_after(paragraph.at(start - 1))) --start;
    int end = position;
    while (end < size && !ends_word_at(paragraph.at(end))) {
        // A full stop ends the word unless more of the word follows it.
        if (paragraph.at(end) == QLatin1Char('.') && (end + 1 == size || ends_word_at(paragraph.at(end + 1)))) break;
        ++end;
    }
    QString word = paragraph.mid(start, end - start);
    while (!word.isEmpty() && QStringLiteral("?:;'.").contains(word.back())) word.chop(1);
    while (!word.isEmpty() && word.front() == QLatin1Char('\'')) word.remove(0, 1);
    return word;
}

OutputPane::OutputPane(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    document()->setDocumentMargin(6);
}

QTextCharFormat OutputPane::char_format(const TextStyle& style) const {
    QTextCharFormat format;
    QFont font(QString::fromStdString(style.face));
    font.setPointSize(std::clamp(style.size, 1, 72));
    if (plain_text_) font = player_font_;
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    format.setFont(font);
    format.setForeground(plain_text_ ? palette().color(QPalette::Text) : to_qcolor(style.colour));
    return format;
}

void OutputPane::insert_text(const QString& text, const TextStyle& style) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block = cursor.blockFormat();
    const Qt::Alignment align = to_qt(style.align);
    if (block.alignment() != align) {
        // A paragraph takes the alignment of the run that starts it; a run of
        // another alignment in the middle of a line starts a new paragraph.
        if (!cursor.block().text().isEmpty()) cursor.insertBlock();
        block.setAlignment(align);
        cursor.setBlockFormat(block);
    }
    cursor.insertText(text, char_format(style));
}

void OutputPane::append_run(const StyledRun& run, const std::function<void()>& after_text) {
    const int start = end_position();
    QString text = QString::fromStdString(run.text);
    text.remove(QLatin1Char('\r'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) insert_text(QStringLiteral("\n"), run.style);
        if (lines[i].isEmpty()) continue;
        insert_text(lines[i], run.style);
        if (after_text) after_text();
    }
    // The player knows what they typed: the echo is not announced again.
    if (run.echo && announced_to_ >= start) announced_to_ = end_position();
    scroll_to_unread();
}

void OutputPane::clear_all() {
    clear();
    mark_position_ = 0;
    announced_to_ = 0;
    held_back_ = QTextDocumentFragment();
    holding_back_ = false;
}

// ---- Pages of the automatic pause ---------------------------------------------

int OutputPane::end_position() const { return document()->characterCount() - 1; }

OutputPane::LineSpan OutputPane::line_at(int position) const {
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) return {};
    // The bounding rectangle first: it lays the block out.
    const QRectF box = document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) return {box.top(), box.bottom()};
    QTextLine line = layout->lineForTextPosition(position - block.position());
    if (!line.isValid()) line = layout->lineAt(layout->lineCount() - 1);
    return {box.top() + line.y(), box.top() + line.y() + line.height()};
}

double OutputPane::unread_top() const { return line_at(std::min(mark_position_, end_position())).top; }

double OutputPane::unread_bottom() const {
    // The last line that shows something: blank lines at the end are no text
    // that waits to be read.
    for (QTextBlock block = document()->lastBlock(); block.isValid(); block = block.previous()) {
        if (block.position() + block.length() <= mark_position_) break;
        if (block.text().trimmed().isEmpty()) continue;
        return line_at(block.position() + block.length() - 1).bottom;
    }
    return unread_top();
}

std::vector<int> OutputPane::unread_line_starts() const {
    std::vector<int> starts;
    for (QTextBlock block = document()->findBlock(mark_position_); block.isValid(); block = block.next()) {
        document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        const int lines = layout ? layout->lineCount() : 0;
        for (int n = 0; n < lines; ++n) {
            const int start = block.position() + layout->lineAt(n).textStart();
            if (start > mark_position_) starts.push_back(start);
        }
    }
    return starts;
}

bool OutputPane::page_overflows() const { return unread_bottom() - unread_top() > viewport()->height(); }

bool OutputPane::hold_back_overflow(std::uint32_t colour) {
    if (holding_back_ || !page_overflows()) return false;
    const double top = unread_top();
    const double page = viewport()->height();
    const std::vector<int> starts = unread_line_starts();
    if (starts.empty()) return false;  // one line taller than the page: nothing to hold back
    // The first line that ends below the page is the first held back ...
    std::size_t first_held = 0;
    while (first_held + 1 < starts.size() && line_at(starts[first_held]).bottom - top <= page) ++first_held;

    TextStyle marker_style;
    marker_style.face = currentFont().family().toStdString();
    marker_style.size = std::max(currentFont().pointSize(), 8);
    marker_style.colour = colour;
    const QTextCharFormat marker_format = char_format(marker_style);
    QTextCursor cursor(document());
    // ... unless the "[More]" marker does not fit below the lines before it:
    // then the line before goes too, but a page keeps at least one line.
    for (std::size_t held = first_held;; --held) {
        const int from = starts[held];
        held_back_format_ = document()->findBlock(from).blockFormat();
        cursor.setPosition(from);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        held_back_ = cursor.selection();
        cursor.removeSelectedText();

        const int marker_from = end_position();
        cursor.movePosition(QTextCursor::End);
        QTextBlockFormat marker_block = held_back_format_;
        marker_block.setAlignment(Qt::AlignLeft);
        if (cursor.block().text().isEmpty())
            cursor.setBlockFormat(marker_block);
        else
            cursor.insertBlock(marker_block);
        cursor.insertText(QStringLiteral("[More]"), marker_format);
        if (unread_bottom() - top <= page || held == 0) break;

        // Put the text back as it was and try one line earlier.
        cursor.setPosition(marker_from);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setBlockFormat(held_back_format_);
        cursor.insertFragment(held_back_);
    }
    holding_back_ = true;
    scroll_to_unread();
    return true;
}

void OutputPane::resume_after_more() {
    if (!holding_back_) return;
    holding_back_ = false;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(held_back_format_);
    mark_position_ = cursor.position();
    cursor.insertFragment(held_back_);
    held_back_ = QTextDocumentFragment();
    scroll_to_unread();
}

QString OutputPane::take_unannounced_text() {
    const int end = end_position();
    const int from = std::min(announced_to_, end);
    announced_to_ = end;
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Paragraph breaks come out as U+2029.
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).trimmed();
}

void OutputPane::mark_pause_point() {
    if (!holding_back_) mark_position_ = end_position();
}

void OutputPane::scroll_to_unread() {
    QScrollBar* bar = verticalScrollBar();
    // Text too long for a page without pauses shows its end.
    if (!holding_back_ && page_overflows())
        bar->setValue(bar->maximum());
    else
        bar->setValue(std::min(bar->maximum(), static_cast<int>(std::floor(unread_top()))));
}

void OutputPane::caret_to_end() {
    const int shown_from = verticalScrollBar()->value();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    verticalScrollBar()->setValue(shown_from);
}

void OutputPane::mousePressEvent(QMouseEvent* event) {
    release_ends_double_click_ = false;  // a new click
    QTextEdit::mousePressEvent(event);
}

void OutputPane::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    if (std::exchange(release_ends_double_click_, false)) return;
    if (event->button() != Qt::LeftButton || textCursor().hasSelection()) return;
    // Only a click on a character counts, not one beside the end of a line.
    const QPoint in_document =
        event->position().toPoint() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(in_document, Qt::ExactHit);
    if (position < 0) return;
    const QTextBlock block = document()->findBlock(position);
    const QString word = word_at(block.text(), position - block.position());
    if (!word.isEmpty()) emit word_clicked(word, event->globalPosition().toPoint());
}

void OutputPane::mouseDoubleClickEvent(QMouseEvent* event) {
    // Not the toolkit's word selection: the caret goes to the end.
    release_ends_double_click_ = true;
    caret_to_end();
    emit double_clicked();
    event->accept();
}

void OutputPane::contextMenuEvent(QContextMenuEvent* event) {
    emit command_menu_requested(event->globalPos());
    event->accept();
}

void OutputPane::keyPressEvent(QKeyEvent* event) {
    // Copying a selection stays in the pane; other keys belong to the input line.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    emit typed_key(event);
}

}  // namespace vortan::runner
