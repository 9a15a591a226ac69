/*
 * Builds the contact dialog as a column of icon, label and value, one group for each Contact
 * record. The three labels of a group carry the link as a dynamic property and share one event
 * filter, which passes it to the opener on a left click. The logo is drawn only when the page is
 * shown, since its size follows the window behind the dialog. open() supplies the log path; a page
 * built without one shows just the contacts.
 */
#include "ui/settings/about_kelo_page.h"

#include "platform/localization/i18n.h"
#include "platform/logging/log_file.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
constexpr int iconSize = 40;

// The maker's contact data of this build.
const QString webPage = QStringLiteral("https://www.kelo.example");
const QString streetAddress =
    QStringLiteral("Av. Amazonas N34-120 y Av. República, Quito, Ecuador");
const QString telephone = QStringLiteral("+593 2 600 0000");
const QString mailAddress = QStringLiteral("soporte@kelo.example");

// QUrlQuery takes the address as one value, so its blanks and commas need no escaping by hand.
QUrl mapSearch(const QString &address) {
    QUrl url(QStringLiteral("https://www.openstreetmap.org/search"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("query"), address);
    url.setQuery(query);
    return url;
}
} // namespace

QList<AboutKeloPage::Contact> AboutKeloPage::contacts() {
    // Only the link loses the blanks; the value on the page keeps them for reading. The leading
    // plus sign stays in both.
    QString dialable = telephone;
    dialable.remove(QLatin1Char(' '));
    return {
        {QStringLiteral(":/assets/icons/language.svg"), QStringLiteral("web_page"), webPage,
         QUrl(webPage)},
        {QStringLiteral(":/assets/icons/place.svg"), QStringLiteral("address"), streetAddress,
         mapSearch(streetAddress)},
        {QStringLiteral(":/assets/icons/phone.svg"), QStringLiteral("Phone Number"), telephone,
         QUrl(QStringLiteral("tel:") + dialable)},
        {QStringLiteral(":/assets/icons/email.svg"), QStringLiteral("email"), mailAddress,
         QUrl(QStringLiteral("mailto:") + mailAddress)},
    };
}

int AboutKeloPage::logoSide(const QSize &window) {
    // A window of 1200 by 800 gives 1200 * 0.05 = 60, one of 400 by 800 gives 400 * 0.08 = 32. A
    // square window takes the larger share, as the comparison is strict.
    const double share = window.width() > window.height() ? 0.05 : 0.08;
    return qRound(window.width() * share);
}

// An empty `opener` is replaced by the desktop's handler here, so eventFilter can call _opener
// without a check.
AboutKeloPage::AboutKeloPage(QWidget *parent, Opener opener, const QString &logPath)
    : QWidget(parent)
    , _opener(opener ? std::move(opener)
                     : [](const QUrl &url) { return QDesktopServices::openUrl(url); })
    , _logo(new QLabel(this)) {
    _logo->setObjectName(QStringLiteral("logo"));
    _logo->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    column->addWidget(_logo, 0, Qt::AlignHCenter);
    QList<Contact> items = contacts();
    // The folder comes from the absolute path, so a relative `logPath` still yields a complete
    // file URL.
    if (!logPath.isEmpty())
        items.append({QStringLiteral(":/assets/icons/file_open.svg"), QStringLiteral("log_file"),
                      QDir::toNativeSeparators(logPath),
                      QUrl::fromLocalFile(QFileInfo(logPath).absolutePath())});
    for (const Contact &contact : std::as_const(items)) {
        auto *icon = new QLabel(this);
        icon->setPixmap(SvgPictures::tinted(contact.iconPath, AppTheme::primary, iconSize));
        auto *label = new QLabel(i18n(contact.labelKey), this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        auto *value = new QLabel(contact.value, this);
        // Keeps Qt from reading a value as rich text, whatever characters a path contains.
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignCenter);
        // Lets the layout make the label narrower than its longest unbroken word, which would
        // otherwise set the minimum width.
        value->setMinimumWidth(1);
        for (QLabel *part : {icon, label, value}) {
            part->setCursor(Qt::PointingHandCursor);
            // eventFilter reads the link back under this same name.
            part->setProperty("link", contact.link);
            part->installEventFilter(this);
        }
        column->addWidget(icon, 0, Qt::AlignHCenter);
        column->addWidget(label, 0, Qt::AlignHCenter);
        // The whole width, so a long value wraps within the dialog; an address
        // without blanks (a web page) may break anywhere.
        column->addWidget(value);
        _values.append(value);
    }
}

bool AboutKeloPage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // A widget without the property gives an invalid URL and is passed over.
        const QUrl link = watched->property("link").toUrl();
        // A link the system cannot open is ignored without a message.
        if (link.isValid())
            _opener(link);
    }
    // The click is not consumed, so the value label still receives the release that its text
    // selection needs.
    return QWidget::eventFilter(watched, event);
}

void AboutKeloPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Inside a DialogFrame the host window counts; measuring the dialog itself would tie the logo
    // to the wrong width.
    const QWidget *host = parentWidget() ? parentWidget()->window() : window();
    if (auto *dialog = qobject_cast<const DialogFrame *>(window()))
        host = dialog->hostWindow();
    const int side = logoSide(host ? host->size() : size());
    _logo->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/logo.svg"), side));
}

CustomDialogGeneral *AboutKeloPage::open(QWidget *opener) {
    auto *dialog = new CustomDialogGeneral(new AboutKeloPage(nullptr, {}, LogFile::path()), opener);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}
