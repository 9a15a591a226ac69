/*
 * Fills a table with products and their photos, and limits its height so that a long list scrolls
 * inside the panel. The constructor describes the columns, hands them to the table with the data
 * and then fixes the height. Photo cells come from photo(), which shows a placeholder at once and
 * asks the shared loader for the real picture, so the table does not wait for images.
 */
#include "ui/statistics/most_selled_products.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "ui/shared/pictures/picture_loader.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace statistics {

namespace {
// The photo cell's fixed size, which is also the box that a loaded picture is scaled into.
constexpr QSize photoSize(55, 43);
constexpr int shownRows = 4;
} // namespace

MostSelledProducts::MostSelledProducts(const QList<ProductDashboardModel> &products,
                                       QWidget *parent)
    : PanelBox(QStringLiteral("Most Selled Products"), parent)
    , _table(new CustomDataTable(this))
    , _pictures(new PictureLoader(this)) {
    setObjectName(QStringLiteral("mostSelledProducts"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The photo column calls back into this object and needs _pictures, so the loader has to exist
    // before the content is set.
    const QList<TableColumn<ProductDashboardModel>> columns{
        {.header = QStringLiteral("Photo"),
         .widget = [this](const ProductDashboardModel &p, QWidget *cell) { return photo(p, cell); },
         .wholeHeader = true},
        {.header = QStringLiteral("Product Code"),
         .text = [](const ProductDashboardModel &p) { return p.code; },
         .maxWidth = 100},
        {.header = QStringLiteral("Name"),
         .text = [](const ProductDashboardModel &p) { return p.name; },
         .maxWidth = 0,
         .minLetters = 12,
         .wraps = true},
        {.header = QStringLiteral("Units"),
         .text = [](const ProductDashboardModel &p) { return FormValues::plainDecimal(p.units); },
         .alignment = right},
        // The server sums the lines before the client's discount: the header says so.
        {.header = QStringLiteral("Sales before discount"),
         .text = [](const ProductDashboardModel &p) { return FormatCurrency::format(p.sells); },
         .alignment = right},
    };
    // Named with the panel: the data may come after the page named its tables.
    _table->setAccessibleName(i18n(QStringLiteral("Most Selled Products")));
    _table->setTakesFocusWhenShown(false);
    _table->setPinsLastColumn(false);
    _table->setContent(columns, products);
    // A few rows in view; the rest scroll inside the panel.
    const int rows = std::min<int>(int(products.size()), shownRows);
    // Adds up the header, the rows in view and the frame's top and bottom edges. Two products give
    // a table two rows high, while ten give one four rows high.
    _table->setFixedHeight(_table->horizontalHeader()->sizeHint().height() +
                           CustomDataTable::defaultRowHeight * rows + 2 * _table->frameWidth());
    column()->addWidget(_table);
}

QWidget *MostSelledProducts::photo(const ProductDashboardModel &product, QWidget *parent) {
    auto *picture = new QLabel(parent);
    picture->setFixedSize(photoSize);
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(
        QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::active().background)));
    // The placeholder stays when the product has no address or when the loaded image is null.
    picture->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/camera.svg"), 36));
    // A missing photo and an empty address are treated alike: neither starts a load.
    const QString address = product.photo.value_or(QString());
    if (!address.isEmpty()) {
        // The label may be destroyed before the picture arrives, for example when new figures
        // replace the page's view. The QPointer then turns null and the picture is dropped.
        // Scaling keeps the proportions, so a 430 by 430 image becomes 43 by 43, centred in the 55
        // pixel width.
        _pictures->load(address, picture,
                        [target = QPointer<QLabel>(picture)](const QImage &image) {
                            if (target && !image.isNull())
                                target->setPixmap(QPixmap::fromImage(image).scaled(
                                    photoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
                        });
    }
    return picture;
}

} // namespace statistics
