/*
 * Formats four totals and passes them with their icons to the figure panel, which does all the
 * layout. Amounts go through the currency format, while the client count stays a plain number.
 */
#include "ui/statistics/historical.h"

#include "platform/text/format_currency.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

namespace statistics {

namespace {
QPixmap icon(const char *name) {
    return SvgPictures::tinted(QStringLiteral(":/assets/icons/navigation/%1.svg").arg(name),
                               AppTheme::primary, 32);
}
} // namespace

// The parameters begin with orders, but the panel begins with invoices. The three totals are all
// doubles, so the compiler would not catch arguments given in the wrong order.
Historical::Historical(double totalOrders, double totalInvoices, double totalCollected,
                       int newClients, QWidget *parent)
    : FigurePanel(QStringLiteral("Historical"),
                  {
                      {FormatCurrency::format(totalInvoices), icon("shopping_cart"),
                       QStringLiteral("Total invoices")},
                      {FormatCurrency::format(totalOrders), icon("shopping_bag"),
                       QStringLiteral("Total Orders")},
                      {QString::number(newClients), icon("people"), QStringLiteral("New Clients")},
                      {FormatCurrency::format(totalCollected), icon("assignment"),
                       QStringLiteral("Total Collected")},
                  },
                  parent) {
    setObjectName(QStringLiteral("historical"));
}

} // namespace statistics
