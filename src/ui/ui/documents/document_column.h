#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;
struct AppContext;

// The column of a document's page (an editor, a stored document) laid out in
// `owner`: the page header with the document's icon `iconPath` and title key
// `titleKey` and a Back button up to the document's list, over what the page
// adds below it, 20 px apart.
QVBoxLayout *documentColumn(QWidget *owner, const AppContext &context, const QString &iconPath,
                            const QString &titleKey);
