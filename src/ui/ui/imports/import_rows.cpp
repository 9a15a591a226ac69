/*
 * Builds one row per offered import and leads each button to `startImport`. Two separate signals
 * come back: the `done` callback frees the buttons once the file is handed over or given up, while
 * ImportProgress's `changed` redraws the bar or the failure text as the parts are sent. The
 * buttons can therefore be usable again while the bar still moves. The rows share one
 * ImportProgress, so there is one bar for them all.
 */
#include "ui/imports/import_rows.h"

#include "domain/imports/import_progress.h"
#include "platform/localization/i18n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ImportRows::ImportRows(const QVariantMap &company, UIBloc &ui, ImportHolders holders,
                       QWidget *parent, FileHelper::FilePicker picker)
    : QWidget(parent)
    , _ui(ui)
    , _holders(holders)
    , _picker(std::move(picker))
    , _progress(new ImportProgress(this))
    , _bar(new QProgressBar(this))
    , _failure(new QLabel(this)) {
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    for (const ImportKind kind : ImportKinds::offered(company)) {
        const QString label = ImportKinds::labelKey(kind);
        // The layout's translation key is the label's key plus " Format", so each kind needs both
        // keys in the translations.
        const QString format = i18n(label + QStringLiteral(" Format"));
        auto *row = new QWidget(this);
        row->setToolTip(format);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *name = new QLabel(i18n(label), row);
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        auto *hint = new QLabel(format, row);
        hint->setTextFormat(Qt::PlainText);
        hint->setWordWrap(true);
        hint->setProperty("textStyle", QStringLiteral("muted"));
        texts->addWidget(name);
        texts->addWidget(hint);
        auto *button = new QPushButton(i18n("Import"), row);
        // Every button reads "Import"; the accessible name tells a screen reader which one this
        // is.
        button->setAccessibleName(i18n(label));
        button->setToolTip(format);
        connect(button, &QPushButton::clicked, this, [this, kind] { start(kind); });
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addLayout(texts, 1);
        line->addWidget(button, 0, Qt::AlignTop);
        rows->addWidget(row);
        _buttons.insert(kind, button);
    }
    _bar->setObjectName(QStringLiteral("importProgress"));
    // Matches the percentage that `showProgress` sets as the value.
    _bar->setRange(0, 100);
    _bar->setTextVisible(true);
    _bar->hide();
    _failure->setObjectName(QStringLiteral("importStopped"));
    _failure->setTextFormat(Qt::PlainText);
    _failure->setWordWrap(true);
    _failure->setProperty("textStyle", QStringLiteral("strong"));
    _failure->hide();
    rows->addWidget(_bar);
    rows->addWidget(_failure);
    connect(_progress, &ImportProgress::changed, this, &ImportRows::showProgress);
}

void ImportRows::start(ImportKind kind) {
    // Comes before `startImport`, which may call `done` before it returns when nothing has to be
    // waited for. In the other order the buttons would be disabled after their release and stay
    // so.
    setWaiting(true);
    startImport(
        kind, this, _ui, _holders,
        [self = QPointer<ImportRows>(this)] {
            if (self) // the page may have closed meanwhile
                self->setWaiting(false);
        },
        _picker, _progress);
}

void ImportRows::setWaiting(bool waiting) {
    // `std::as_const` keeps the loop from detaching the implicitly shared map.
    for (QPushButton *button : std::as_const(_buttons))
        button->setEnabled(!waiting);
}

void ImportRows::showProgress() {
    using Stage = ImportProgress::Stage;
    const Stage stage = _progress->stage();
    // The stage alone decides what is seen: the bar while sending or done, the text when failed,
    // neither in any other stage. The two never show together.
    _bar->setVisible(stage == Stage::sending || stage == Stage::done);
    _failure->setVisible(stage == Stage::failed);
    // `sent()` counts the parts already taken, so the one that stopped is the next: with 2 of 5
    // sent, the text gets 3 and 5.
    if (stage == Stage::failed) {
        // The server imports the parts with the last one, whole or not at all.
        _failure->setText(
            i18n(QStringLiteral("import_stopped"),
                 {QString::number(_progress->sent() + 1), QString::number(_progress->parts())}));
        return;
    }
    _bar->setValue(_progress->percent());
    // With no part count yet the bar shows a general text; with 2 of 5 sent it gets 2 and 5.
    // QProgressBar replaces %p, %v and %m in a format, so those marks in a translation would turn
    // into numbers.
    _bar->setFormat(_progress->parts() == 0 ? i18n("import_sending")
                                            : i18n(QStringLiteral("import_parts_sent"),
                                                   {QString::number(_progress->sent()),
                                                    QString::number(_progress->parts())}));
}
