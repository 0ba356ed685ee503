// The output pane: a read-only rich-text view that shows the engine's
// styled runs with their faces, sizes, colours and paragraph alignment,
// keeps its scrollback, and lays out the pages of the automatic "[More]"
// pause: the text not yet read starts at the last pause point, and a page
// is what the pane's viewport shows.
#pragma once

#include <QTextDocumentFragment>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runner/state/frontend.h"

namespace vortan::runner {

// The address a clicked word opens: "http://" and "https://" addresses as
// they are, "www." ones as http, an e-mail address as "mailto:"; nothing else.
std::optional<std::string> link_for_word(const std::string& word);

// The word of `paragraph` at `position`: back to a blank, "(" or a double
// quote, forward to a blank, ",", "!", ")", a double quote or a "." that ends
// it (a "." with more of the word after it belongs to it, as in an address).
// Question marks, colons, semicolons and quotes at its end are left off.
QString word_at(const QString& paragraph, int position);

class OutputPane : public QTextEdit {
    Q_OBJECT
public:
    explicit OutputPane(QWidget* parent = nullptr);

    // Appends one run; `after_text` is called after each piece of text the
    // run adds, so that the window can pause when the page overflows.
    void append_run(const StyledRun& run, const std::function<void()>& after_text = {});
    void clear_all();

    // The text after this point is unread: a new page starts at its line.
    void mark_pause_point();
    // True when the unread text with a visible character in it is taller
    // than the page. Blank lines at the end never overflow it.
    bool page_overflows() const;
    // When the page overflows: holds back the lines that do not fit together
    // with the "[More]" marker, appends the marker in `colour` below the last
    // line that fits, shows the page and returns true. Otherwise false.
    bool hold_back_overflow(std::uint32_t colour);
    // After the key that ends the pause: the held-back text follows the
    // marker, and the next page starts with it.
    void resume_after_more();

    // Plain text: the adventure's faces, sizes and colours are left out (a
    // screen reader reads their changes poorly); the player's font and text
    // colour show everything. Bold, italic and underline stay.
    void set_plain_text(bool plain, const QFont& player_font) {
        plain_text_ = plain;
        player_font_ = player_font;
    }
    bool plain_text() const { return plain_text_; }
    // The text added since the last call (the reply so far, without the
    // echo of the typed command), for the window to announce; blank when
    // nothing new was added.
    QString take_unannounced_text();
    // Clears the selection and puts the caret at the end of the text; the
    // page in view stays where it is.
    void caret_to_end();

signals:
    // A left click on a word (not the end of a drag that selected text).
    void word_clicked(const QString& word, const QPoint& global_position);
    // A right click anywhere in the pane.
    void command_menu_requested(const QPoint& global_position);
    void double_clicked();
    void typed_key(QKeyEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextCharFormat char_format(const TextStyle& style) const;
    void insert_text(const QString& text, const TextStyle& style);
    // The top and bottom, in document coordinates, of the rendered line that
    // holds `position`.
    struct LineSpan {
        double top = 0;
        double bottom = 0;
    };
    LineSpan line_at(int position) const;
    double unread_top() const;
    double unread_bottom() const;
    // Starts of the rendered lines after the first unread one, in order.
    std::vector<int> unread_line_starts() const;
    int end_position() const;
    // The first unread line at the top of the viewport when the unread text
    // fits, else the end of the text.
    void scroll_to_unread();

    int mark_position_ = 0;
    // Text cut off the end of the document while a "[More]" marker waits.
    QTextDocumentFragment held_back_;
    QTextBlockFormat held_back_format_;  // of the paragraph the held-back text starts in
    bool holding_back_ = false;
    bool plain_text_ = false;
    QFont player_font_;
    int announced_to_ = 0;  // the end of the text already announced
    bool release_ends_double_click_ = false;
};

}  // namespace vortan::runner
