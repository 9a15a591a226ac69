#pragma once

#include "ui/shared/dialogs/dialog_frame.h"

class QTextBrowser;
class QToolButton;

// A document of our own (the terms of use, the privacy policy) over the whole
// window: a bar in the primary colour with a back arrow and the document's
// title, and the text of the current language below it. The back arrow, or
// Escape, returns to the page beneath.
class LegalDocumentView : public DialogFrame {
    Q_OBJECT
public:
    enum class Document { Terms, Policy };

    LegalDocumentView(Document document, QWidget *opener);

    static LegalDocumentView *open(Document document, QWidget *opener);
    // The document's text (Markdown) in `language`; English where there is none.
    static QString text(Document document, const QString &language);

    QTextBrowser *browser() const { return _browser; }
    QToolButton *backButton() const { return _back; }

protected:
    QRect placement(const QRect &host) const override { return host; }
    Corners corners() const override { return {}; }

private:
    QTextBrowser *_browser;
    QToolButton *_back;
};
