// A quantity change in the order editor, as the user makes it: "Add" or
// "Subtract" pressed on the newest line, the new-order holder handling the
// change, the lines table and the amounts panel showing it, and the draft
// written to its file as the new-order page keeps it (on the drafts' writer
// thread). The cost of a change should not grow with the number of lines.
// BM_QuantityChange's CPU column is the GUI thread's, where the user waits;
// BM_QuantityChangeAllThreads counts the whole process, the writer included.

#include "domain/account/current_user_data.h"
#include "domain/drafts/editor_drafts.h"
#include "domain/orders/new_order_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "sample_documents.h"
#include "server/account/auth_repository.h"
#include "server/catalog/products_repository.h"
#include "server/clients/clients_repository.h"
#include "server/orders/orders_repository.h"
#include "server/templates/templates_repository.h"
#include "server/vault/database_service.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/orders_table.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

using namespace order_editor;

// The editor's lines table and amounts panel on a new-order holder.
class Editor {
public:
    Editor() {
        const OrderEditorRepositories repositories{
            .clients = std::make_shared<ClientsRepository>(),
            .products = std::make_shared<ProductsRepository>(),
            .documents = {.templates = std::make_shared<TemplatesRepository>(),
                          .auth = std::make_shared<AuthRepository>()},
            .parameters = {}};
        _bloc.reset(new NewOrderBloc(_channel, _vault, _user, std::make_shared<OrdersRepository>(),
                                     repositories));
        auto *drafts = new EditorDrafts(
            *_bloc, DraftKeeper(_folder.path(), QStringLiteral("bench"), QStringLiteral("order")),
            &_window);
        drafts->start();
        auto *layout = new QHBoxLayout(&_window);
        _table = new OrdersTable(_bloc.get(), &_window);
        layout->addWidget(_table, 3);
        layout->addWidget(new AmountDetails(_bloc.get(), &_window), 1);
        _window.resize(1400, 800);
        _window.show();
    }
    ~Editor() { _bloc->close(); }

    // One turn of the event loop or more, until the holder is done, then what
    // the loop does between turns: the widgets a change replaced go.
    void settle() {
        do
            QCoreApplication::processEvents();
        while (_bloc->runningHandlers() > 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void fill(int lines) {
        for (int id = 1; id <= lines; ++id) {
            _bloc->add(AddOrderProductEvent(samples::taxedProduct(id), 1, 0));
            settle();
        }
    }
    // Presses a control of the newest line's quantity cell.
    void press(const char *button) {
        CustomDataTable *table = _table->table();
        QWidget *cell = table->indexWidget(table->model()->index(0, 1));
        auto *control = cell ? cell->findChild<QToolButton *>(QLatin1String(button)) : nullptr;
        if (control)
            control->click();
        settle();
    }
    qsizetype lineCount() const { return _bloc->model().products.size(); }
    double newestQuantity() const { return _bloc->model().products.last().quantity; }

private:
    QTemporaryDir _folder;
    UIBloc _channel;
    DatabaseService _vault;
    CurrentUserData _user;
    BlocOwner<NewOrderBloc> _bloc;
    QWidget _window;
    OrdersTable *_table = nullptr;
};

// One editor per number of lines, filled once: the benchmark calls its
// function more than once per size, and filling 1,000 lines one by one takes
// far longer than the changes measured.
std::unique_ptr<Editor> shown; // ended before the application
int editorLines = -1;

Editor &filled(int lines) {
    if (editorLines != lines) {
        shown.reset();
        shown = std::make_unique<Editor>();
        shown->fill(lines);
        editorLines = lines;
    }
    return *shown;
}

void BM_QuantityChange(benchmark::State &state) {
    Editor &editor = filled(int(state.range(0)));
    if (editor.lineCount() != state.range(0)) {
        state.SkipWithError("the order was not filled");
        return;
    }
    bool up = editor.newestQuantity() < 2;
    for (auto _ : state) {
        const double before = editor.newestQuantity();
        editor.press(up ? "addButton" : "subtractButton");
        if (editor.newestQuantity() == before) {
            state.SkipWithError("the press changed nothing");
            break;
        }
        up = !up;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_QuantityChange)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::o1);

void BM_QuantityChangeAllThreads(benchmark::State &state) {
    BM_QuantityChange(state);
}
BENCHMARK(BM_QuantityChangeAllThreads)
    ->Arg(10)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Localization::instance().init(nullptr, QStringLiteral("en"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shown.reset();
    benchmark::Shutdown();
    return 0;
}
