/*
 * Keeps one arrangement of the content on show and replaces it when the window calls for another.
 * Show and resize events lead to refresh(), which repaints the background, compares the layout
 * and, if needed, drops the old content and has the derived page build the new. Nothing is built
 * in the constructor, where the derived page's buildContent() could not yet be called.
 */
#include "ui/account/account_page.h"

#include "ui/account/account_form.h"
#include "ui/shared/layout/custom_scaffold_simple.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

AccountLayout AccountPage::layoutFor(const QWidget *context) {
    if (!ScreenUtilities::isMobile(context) && !ScreenUtilities::isTablet(context))
        return AccountLayout::plain;
    return ScreenUtilities::getDeviceOrientation(context) == DeviceOrientation::portrait
               ? AccountLayout::portrait
               : AccountLayout::landscape;
}

AccountPage::AccountPage(const QString &scaffoldKey, QWidget *parent, TopBar topBar)
    : QWidget(parent)
    , _body(new QWidget) {
    auto *bodyLayout = new QVBoxLayout(_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    const bool primaryBar = topBar == TopBar::primary;
    _scaffold = new CustomScaffoldSimple(
        scaffoldKey, _body, primaryBar ? std::optional<QColor>(AppTheme::primary) : std::nullopt,
        AppTheme::primary,
        CustomScaffoldSimple::IconStyle{primaryBar ? AppTheme::onPrimary : AppTheme::primary, 24},
        this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_scaffold);
}

void AccountPage::refresh() {
    paintBackground();
    const AccountLayout layout = layoutFor(this);
    // _layout starts as plain before anything is built, so the layout alone cannot tell that the
    // first content is due.
    if (_content && layout == _layout)
        return;
    dropContent();
    _layout = layout;
    _content = buildContent(layout);
    _body->layout()->addWidget(_content);
    _content->show(); // at once, not on the next turn of the event loop
}

// Dropping the content first keeps refresh() from returning early when the layout is the same.
void AccountPage::rebuild() {
    dropContent();
    refresh();
}

void AccountPage::dropContent() {
    if (!_content)
        return;
    // The form takes its widgets back first, since deleting the content deletes its children.
    // Pointers to the old arrangement are invalid from here on.
    if (_form)
        _form->release();
    delete _content;
    _content = nullptr;
}

void AccountPage::paintBackground() {
    const bool narrow = ScreenUtilities::isMobile(this) || ScreenUtilities::isTablet(this);
    _scaffold->setBackgroundColor(narrow ? QApplication::palette().color(QPalette::Window)
                                         : AppTheme::primary);
}

void AccountPage::showEvent(QShowEvent *event) {
    refresh();
    QWidget::showEvent(event);
}

void AccountPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    refresh();
}

void AccountPage::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // A narrow page's background comes from the palette, so it is read again; the arrangement
    // stays.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        paintBackground();
}
