#pragma once

#include "demo_program.h"

#include "ui/shared/navigation/router.h"

#include <QLineEdit>
#include <QTest>

// The page of kind P that the demo program shows now, or null.
template <typename P> P *shownPage(const DemoProgram &program) {
    QWidget *current = program.router()->currentPage();
    if (!current)
        return nullptr;
    if (auto *page = qobject_cast<P *>(current))
        return page;
    return current->findChild<P *>();
}

// Types `code` into `field` and presses Enter, as at the till.
inline void enterCode(QLineEdit *field, const QString &code) {
    field->setFocus();
    QTest::keyClicks(field, code);
    QTest::keyClick(field, Qt::Key_Return);
}
