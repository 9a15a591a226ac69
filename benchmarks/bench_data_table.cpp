// A page of 10,000 rows going from the server's JSON to a table on screen:
// decoding the page, handing the rows to the table and painting it once, under
// the allocator policy the program sets at start.

#include "sample_pages.h"

#include "platform/memory/allocator_policy.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QByteArray>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace samples;

QList<TableColumn<ProductModel>> productColumns() {
    return {
        {.header = "Code", .text = [](const ProductModel &p) { return p.code; }, .sortKey = "Code"},
        {.header = "Name", .text = [](const ProductModel &p) { return p.name; }, .sortKey = "Name"},
        {.header = "Brand",
         .text = [](const ProductModel &p) { return p.brand ? p.brand->name : QString(); }},
        {.header = "Price",
         .text = [](const ProductModel &p) { return QString::number(p.price, 'f', 2); },
         .sortKey = "Price",
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.header = "Stock",
         .text = [](const ProductModel &p) { return QString::number(p.stock, 'f', 2); },
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.header = "Warehouse", .text = [](const ProductModel &p) { return p.warehouseCode; }},
    };
}

QList<TableColumn<ParameterModel>> parameterColumns() {
    return {
        {.header = "Code",
         .text = [](const ParameterModel &p) { return p.code; },
         .sortKey = "Code"},
        {.header = "Name",
         .text = [](const ParameterModel &p) { return p.name; },
         .sortKey = "Name"},
        {.header = "Type", .text = [](const ParameterModel &p) { return p.type; }},
        {.header = "Value",
         .text = [](const ParameterModel &p) { return QString::number(p.value.value_or(0)); },
         .alignment = Qt::AlignRight | Qt::AlignVCenter},
    };
}

// The benchmarks' window: big enough for some fifteen rows.
void showBig(QWidget &table) {
    table.resize(1200, 800);
    table.show();
}

std::optional<ProductsPage> productsPage(const benchmark::State &state) {
    return Json::decode<ProductsPage>(productsJson(int(state.range(0))));
}

template <typename ListPage, typename Row>
void pageFromJsonToShownTable(benchmark::State &state, const QByteArray &json,
                              const QList<TableColumn<Row>> &columns) {
    CustomDataTable table;
    showBig(table);
    for (auto _ : state) {
        std::optional<ListPage> page = Json::decode<ListPage>(json);
        if (!page) {
            state.SkipWithError("the page did not decode");
            break;
        }
        table.setContent(columns, std::move(page->rows));
        table.setSort(QStringLiteral("Name"), QStringLiteral("asc"), {});
        table.repaint();
        QCoreApplication::processEvents();
    }
    state.counters["json_bytes"] = double(json.size());
}

void BM_ParametersPageFromJsonToShownTable(benchmark::State &state) {
    pageFromJsonToShownTable<ParametersPage>(state, parametersJson(int(state.range(0))),
                                             parameterColumns());
}
BENCHMARK(BM_ParametersPageFromJsonToShownTable)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ProductsPageFromJsonToShownTable(benchmark::State &state) {
    pageFromJsonToShownTable<ProductsPage>(state, productsJson(int(state.range(0))),
                                           productColumns());
}
BENCHMARK(BM_ProductsPageFromJsonToShownTable)->Arg(10000)->Unit(benchmark::kMillisecond);

// The table's part alone, without decoding: handing 10,000 rows over and painting.
void BM_RowsToShownTable(benchmark::State &state) {
    const std::optional<ProductsPage> page = productsPage(state);
    CustomDataTable table;
    showBig(table);
    const QList<TableColumn<ProductModel>> columns = productColumns();
    for (auto _ : state) {
        table.setContent(columns, page->rows);
        table.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RowsToShownTable)->Arg(10000)->Unit(benchmark::kMillisecond);

// The reference: a bare QTableView over a plain model of the same rows and
// texts, handed the rows and painted the same way.
class BareProductsModel : public QAbstractTableModel {
public:
    void setRows(QList<ProductModel> rows) {
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(_columns.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return _columns.at(index.column()).text(_rows.at(index.row()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return _columns.at(section).header;
    }

private:
    QList<ProductModel> _rows;
    QList<TableColumn<ProductModel>> _columns = productColumns();
};

void BM_RowsToBareTableView(benchmark::State &state) {
    const std::optional<ProductsPage> page = productsPage(state);
    BareProductsModel model;
    QTableView table;
    table.setModel(&model);
    showBig(table);
    for (auto _ : state) {
        model.setRows(page->rows);
        table.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RowsToBareTableView)->Arg(10000)->Unit(benchmark::kMillisecond);

// The two above in turn within each iteration, the one that goes first
// alternating, so that both meet the same moment of a shared machine: the time
// is the data table's, and the ratio of the sums ("table_over_bare") is the
// figure to read. Measured in separate loops the ratio wanders with the
// machine's load from one run to the next.
void BM_RowsToShownTableBesideBareTableView(benchmark::State &state) {
    const std::optional<ProductsPage> page = productsPage(state);
    CustomDataTable table;
    showBig(table);
    const QList<TableColumn<ProductModel>> columns = productColumns();
    BareProductsModel model;
    QTableView bare;
    bare.setModel(&model);
    showBig(bare);
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const auto &run) {
        const auto start = Clock::now();
        run();
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto shown = [&] {
        table.setContent(columns, page->rows);
        table.repaint();
    };
    const auto plain = [&] {
        model.setRows(page->rows);
        bare.repaint();
    };
    double tableSeconds = 0;
    double bareSeconds = 0;
    bool tableFirst = true;
    for (auto _ : state) {
        double seconds = 0;
        if (tableFirst) {
            seconds = timed(shown);
            bareSeconds += timed(plain);
        } else {
            bareSeconds += timed(plain);
            seconds = timed(shown);
        }
        tableSeconds += seconds;
        state.SetIterationTime(seconds);
        tableFirst = !tableFirst;
    }
    state.counters["table_over_bare"] = bareSeconds > 0 ? tableSeconds / bareSeconds : 0;
}
BENCHMARK(BM_RowsToShownTableBesideBareTableView)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The JSON text's parse alone, the larger part of the first figure.
void BM_ParseOnly(benchmark::State &state) {
    const QByteArray json = productsJson(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(json));
    state.counters["bytes"] = double(json.size());
}
BENCHMARK(BM_ParseOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    AllocatorPolicy::keepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
