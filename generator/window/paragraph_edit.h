// A text box for the editors' description texts: it wraps like a
// multi-line box but holds one paragraph, losing every line break as the
// author types or pastes (generator/editor_texts.h).
#pragma once

#include <QPlainTextEdit>
#include <string>

namespace vortan::generator {

class ParagraphEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ParagraphEdit(const QString& accessible_name, QWidget* parent = nullptr);

    std::string text() const;
    void set_text(const std::string& text);
    // A few lines high, so that an editor with several texts fits a screen.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clean();
    bool cleaning_ = false;
};

}  // namespace vortan::generator
