// The output pane: a read-only rich-text view that shows the engine's
// styled runs with their faces, sizes, colours and paragraph alignment,
// keeps its scrollback, and measures how much was added since the last
// pause point for the automatic "[More]" pause.
#pragma once

#include <QTextEdit>
#include <functional>
#include <optional>
#include <string>

#include "runner/state/frontend.h"

namespace vortan::runner {

// The address a clicked word opens: "http://" and "https://" addresses as
// they are, "www." ones as http, an e-mail address as "mailto:"; nothing else.
std::optional<std::string> link_for_word(const std::string& word);

class OutputPane : public QTextEdit {
    Q_OBJECT
public:
    explicit OutputPane(QWidget* parent = nullptr);

    // Appends one run; `before_line` is asked before each further line of
    // the run, so that the window can pause when a page is full.
    void append_run(const StyledRun& run, const std::function<void()>& before_line = {});
    void clear_all();

    // Height in pixels of the text added since the last mark.
    int height_since_mark() const;
    void mark_pause_point();
    // The height of a page less one line of the current font.
    int page_height() const;

    // Appends the "[More]" marker in `colour`.
    void append_more_marker(std::uint32_t colour);

signals:
    void link_activated(const QString& url);
    void typed_key(QKeyEvent* event);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void insert_text(const QString& text, const TextStyle& style);
    int document_height() const;

    int mark_height_ = 0;
};

}  // namespace vortan::runner
