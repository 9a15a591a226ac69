#pragma once

#include <QLabel>
#include <QStringList>
#include <QTextOption>

// A label of plain text (a user's or the server's) that wraps at word
// boundaries, and inside a word that alone is wider than the label (an e-mail
// address), onto at most `maxLines` lines; what does not fit ends in an
// ellipsis and the whole text shows in a tooltip. Its height is that of the
// lines it shows, in its font as styled, at whatever width it is given.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    WrappingLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

    // The lines drawn at the label's width now.
    QStringList shownLines() const;
    // Whether some of the text is left out at the label's width now.
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Lines {
        QStringList texts;
        bool cut = false;
    };
    // The text laid out in `width` pixels of the label's contents.
    Lines layOut(int width) const;
    Lines layOut(const QString &whole, int width, QTextOption::WrapMode mode) const;
    // The contents' width for a whole width of the label.
    int contentWidth(int width) const;
    int heightOf(int lineCount) const;
    void refreshTooltip();

    int _maxLines;
};
