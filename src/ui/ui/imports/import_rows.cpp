#include "ui/imports/import_rows.h"

#include "platform/localization/localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ImportRows::ImportRows(const QVariantMap &company, UIBloc &ui, ImportHolders holders,
                       QWidget *parent, FileHelper::FilePicker picker)
    : QWidget(parent)
    , _ui(ui)
    , _holders(holders)
    , _picker(std::move(picker)) {
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    for (const ImportKind kind : ImportKinds::offered(company)) {
        const QString label = ImportKinds::labelKey(kind);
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
}

void ImportRows::start(ImportKind kind) {
    setWaiting(true);
    startImport(
        kind, this, _ui, _holders,
        [self = QPointer<ImportRows>(this)] {
            if (self) // the page may have closed meanwhile
                self->setWaiting(false);
        },
        _picker);
}

void ImportRows::setWaiting(bool waiting) {
    for (QPushButton *button : std::as_const(_buttons))
        button->setEnabled(!waiting);
}
