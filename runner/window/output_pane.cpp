#include "runner/window/output_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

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

bool is_word_char(QChar ch) { return !ch.isSpace() && ch != QLatin1Char('"') && ch != QLatin1Char('<') && ch != QLatin1Char('>'); }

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

OutputPane::OutputPane(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    document()->setDocumentMargin(6);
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
    QTextCharFormat format;
    QFont font(QString::fromStdString(style.face));
    font.setPointSize(std::clamp(style.size, 1, 72));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    format.setFont(font);
    format.setForeground(to_qcolor(style.colour));
    cursor.insertText(text, format);
}

void OutputPane::append_run(const StyledRun& run, const std::function<void()>& before_line) {
    QString text = QString::fromStdString(run.text);
    text.remove(QLatin1Char('\r'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            insert_text(QStringLiteral("\n"), run.style);
            if (before_line) before_line();
        }
        if (!lines[i].isEmpty()) insert_text(lines[i], run.style);
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void OutputPane::clear_all() {
    clear();
    mark_height_ = 0;
}

int OutputPane::document_height() const {
    return static_cast<int>(document()->documentLayout()->documentSize().height());
}

int OutputPane::height_since_mark() const { return document_height() - mark_height_; }

void OutputPane::mark_pause_point() { mark_height_ = document_height(); }

int OutputPane::page_height() const {
    const int line = QFontMetrics(currentFont()).lineSpacing();
    return std::max(viewport()->height() - line, line);
}

void OutputPane::append_more_marker(std::uint32_t colour) {
    TextStyle style;
    style.face = currentFont().family().toStdString();
    style.size = std::max(currentFont().pointSize(), 8);
    style.colour = colour;
    style.colour_source = ColourSource::kCommand;
    insert_text(QStringLiteral("\n[More]\n"), style);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void OutputPane::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || textCursor().hasSelection()) return;
    QTextCursor at = cursorForPosition(event->position().toPoint());
    const QString block = at.block().text();
    int pos = at.positionInBlock();
    int start = pos, end = pos;
    while (start > 0 && is_word_char(block.at(start - 1))) --start;
    while (end < block.size() && is_word_char(block.at(end))) ++end;
    if (start == end) return;
    if (std::optional<std::string> url = link_for_word(block.mid(start, end - start).toStdString()))
        emit link_activated(QString::fromStdString(*url));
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
