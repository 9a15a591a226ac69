/*
 * Shows one of two bundled Markdown documents in a text browser below a title bar. The document
 * and the language choose the resource in text(), and the constructor renders the result once, so
 * a later language change does not reach an open view. The back arrow closes the view through
 * QDialog::reject.
 */
#include "ui/settings/legal_document_view.h"

#include "platform/localization/localization.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int barHeight = 56;

QString titleKey(LegalDocumentView::Document document) {
    return document == LegalDocumentView::Document::Terms ? QStringLiteral("terms")
                                                          : QStringLiteral("policy");
}

// A file that cannot be opened and an empty one both give an empty string, which text() treats as
// a missing translation.
QString read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

QString LegalDocumentView::text(Document document, const QString &language) {
    // The file name differs from the title key: the policy is titled by "policy" but read from a
    // "privacy" file.
    const QString name =
        document == Document::Terms ? QStringLiteral("terms") : QStringLiteral("privacy");
    // Terms in "es" look for terms_es.md first, then for the terms file of the fallback language.
    // If that cannot be read either, the result is empty.
    const QString own = read(QStringLiteral(":/assets/documents/%1_%2.md").arg(name, language));
    return own.isEmpty() ? read(QStringLiteral(":/assets/documents/%1_%2.md")
                                    .arg(name, Localization::fallbackLanguage()))
                         : own;
}

LegalDocumentView::LegalDocumentView(Document document, QWidget *opener)
    : DialogFrame(opener)
    , _browser(new QTextBrowser(this))
    , _back(new QToolButton(this)) {
    setObjectName(QStringLiteral("legalDocument"));
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("legalDocumentBar"));
    // Makes the plain QWidget paint the background its style sheet sets.
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(barHeight);
    // The first arg call fills %1 and %2 with the colours, the second fills the remaining %3 with
    // the weight.
    bar->setStyleSheet(
        QStringLiteral("#legalDocumentBar { background: %1; }"
                       "QLabel { color: %2; font-weight: %3; font-size: 18px; }")
            .arg(AppTheme::css(AppTheme::primary), AppTheme::css(AppTheme::onPrimary))
            .arg(AppTheme::onPrimaryWeight));
    _back->setObjectName(QStringLiteral("backButton"));
    _back->setAutoRaise(true);
    _back->setCursor(Qt::PointingHandCursor);
    _back->setToolTip(i18n("Back"));
    _back->setAccessibleName(i18n("Back"));
    _back->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/arrow_back.svg"),
                                           AppTheme::onPrimary, 24));
    _back->setIconSize(QSize(24, 24));
    connect(_back, &QToolButton::clicked, this, &QDialog::reject);
    auto *title = new QLabel(i18n(titleKey(document)), bar);
    title->setAlignment(Qt::AlignCenter);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    // The layout moves the arrow, created as a child of the view, into the bar.
    row->addWidget(_back);
    row->addWidget(title, 1);
    // As wide as the arrow, so the title stands in the middle.
    row->addSpacing(_back->sizeHint().width());

    _browser->setObjectName(QStringLiteral("legalDocumentText"));
    // A click on a link in the text does not make the browser leave the document.
    _browser->setOpenLinks(false);
    _browser->setFrameShape(QFrame::NoFrame);
    _browser->document()->setDocumentMargin(24);
    _browser->setMarkdown(text(document, Localization::instance().language()));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(_browser, 1);
}

LegalDocumentView *LegalDocumentView::open(Document document, QWidget *opener) {
    auto *view = new LegalDocumentView(document, opener);
    // The qualified name is needed because the static open() hides the one of QDialog. The call
    // does not block, so the caller gets the view while it is showing.
    view->QDialog::open();
    return view;
}
