/*
 * Keeps a wrapping text box to one paragraph. set_text passes its text through one_paragraph,
 * clean runs on every textChanged to strip breaks that typing or pasting brings in, and a plain
 * Enter is swallowed before it can insert one.
 */
#include "generator/window/paragraph_edit.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "generator/editor_texts.h"

namespace vortan::generator {

ParagraphEdit::ParagraphEdit(const QString& accessible_name, QWidget* parent) : QPlainTextEdit(parent) {
    setAccessibleName(accessible_name);
    // Tab moves to the next control instead of inserting a tab character.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &ParagraphEdit::clean);
}

std::string ParagraphEdit::text() const { return toPlainText().toStdString(); }

void ParagraphEdit::set_text(const std::string& text) { setPlainText(QString::fromStdString(one_paragraph(text))); }

QSize ParagraphEdit::sizeHint() const {
    const QSize usual = QPlainTextEdit::sizeHint();
    const int margins = contentsMargins().top() + contentsMargins().bottom() + 2 * frameWidth() +
                        static_cast<int>(2 * document()->documentMargin());
    // The height is four text lines plus the frame, contents and document margins, and the width
    // is what the base class suggests.
    return {usual.width(), fontMetrics().lineSpacing() * 4 + margins};
}

void ParagraphEdit::keyPressEvent(QKeyEvent* event) {
    // A typed line break is removed at once: Enter adds nothing. (The
    // dialog's default button is not pressed from here either.)
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ParagraphEdit::clean() {
    // setPlainText below emits textChanged again, and this flag stops that inner call.
    if (cleaning_) return;
    const QString current = toPlainText();
    if (!current.contains(QLatin1Char('\n')) && !current.contains(QLatin1Char('\r')) &&
        !current.contains(QChar::ParagraphSeparator) && !current.contains(QChar::LineSeparator))
        return;
    cleaning_ = true;
    const int caret = textCursor().position();
    const QString cleaned = QString::fromStdString(one_paragraph(current.toStdString()));
    setPlainText(cleaned);
    QTextCursor cursor = textCursor();
    // The caret keeps its offset, clamped to the shorter text: a caret at 12 in a text cleaned to
    // 10 characters moves to 10.
    cursor.setPosition(std::min(caret, static_cast<int>(cleaned.size())));
    setTextCursor(cursor);
    cleaning_ = false;
}

}  // namespace vortan::generator
