#include "ui/documents/document_column.h"

#include "ui/shared/header/page_header.h"

#include <QBoxLayout>

QVBoxLayout *documentColumn(QWidget *owner, const AppContext &context, const QString &iconPath,
                            const QString &titleKey) {
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *header = new PageHeader(context, iconPath, titleKey);
    // Below its list: Esc and Back go up to it, asking nothing.
    header->offerWayUp();
    column->addWidget(header);
    return column;
}
