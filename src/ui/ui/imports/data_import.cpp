/*
 * Takes an import from the picked file to an event on the holder that sends the rows.
 * `startImport` makes the FileHelper and awaits `run`, which announces the attempt, waits for the
 * file, parses it and calls `handOver`; that posts the rows or closes the loading overlay. Holders
 * and progress may vanish during the wait, so `run` keeps guarded pointers and reads them again
 * afterwards. The UIBloc is a plain reference and has to outlive the import.
 */
#include "ui/imports/data_import.h"

#include "domain/catalog/products_bloc.h"
#include "domain/catalog/settings_families_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/imports/import_progress.h"
#include "domain/imports/import_reader.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/files/file_helper.h"

#include <QPointer>

namespace {
const QStringList importExtensions{QStringLiteral("csv"), QStringLiteral("txt")};

// Posts `Event` with the rows, of the kind it takes, to `holder`; false when
// the page handed in none.
template <typename Event, typename Holder>
bool post(Holder *holder, const ImportedRows &rows, const ImportWatch &watch) {
    if (!holder)
        return false;
    // The event's own `Rows` type selects which rows are taken, so the event named in each case of
    // `handOver` has to match what the reader yields for that kind.
    holder->add(Event(std::get<typename Event::Rows>(rows), watch));
    return true;
}

// The holders of a session may end while the file dialog is open (sign-out):
// kept as guarded pointers, they read as none then.
struct GuardedHolders {
    explicit GuardedHolders(const ImportHolders &holders)
        : clients(holders.clients)
        , products(holders.products)
        , families(holders.families)
        , parameters(holders.parameters) {}

    ImportHolders current() const {
        // Filled by position, in the order ImportHolders declares its fields. A holder destroyed
        // since then comes out as null, which `post` answers with false.
        return {clients.data(), products.data(), families.data(), parameters.data()};
    }

    QPointer<ClientsBloc> clients;
    QPointer<ProductsBloc> products;
    QPointer<SettingsFamiliesBloc> families;
    QPointer<SettingsParametersBloc> parameters;
};
} // namespace

QString DataImport::action(ImportKind kind) {
    // The holder's write of the rows is the same attempt: one action for both.
    switch (kind) {
    case ImportKind::clients:
        return actionOf<MigrateClientsEvent>();
    case ImportKind::products:
        return actionOf<MigrateProductsEvent>();
    case ImportKind::families:
        return actionOf<MigrateFamiliesEvent>();
    case ImportKind::brands:
        return actionOf<MigrateParametersEvent>();
    case ImportKind::prices:
        return actionOf<MigratePricesEvent>();
    }
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // added later; a value outside the listed ones gets an empty action.
    return {};
}

bool DataImport::handOver(ImportKind kind, const ImportResult &result, UIBloc &ui,
                          const ImportHolders &holders, ImportProgress *progress) {
    // Reports under the same action that `run` announced, and returns false so that a refusal can
    // be returned in one step.
    const auto refuse = [&ui, kind](const QString &text) {
        ui.add(HideLoadingEvent{});
        ui.add(ErrorEvent(text, action(kind)));
        return false;
    };
    // Checked before the row count: a failed read may have no rows either, and the general format
    // message would then hide its own text.
    if (result.failure)
        return refuse(result.failure->text());
    if (result.rowCount() == 0)
        return refuse(i18n("File CSV/TXT not supported. Verify the correct format"));
    // Made before the post because the event carries it; without a progress the event gets an
    // empty watch.
    const ImportWatch watch = progress ? progress->watch() : ImportWatch{};
    bool posted = false;
    switch (kind) {
    case ImportKind::clients:
        posted = post<MigrateClientsEvent>(holders.clients, result.rows, watch);
        break;
    case ImportKind::products:
        posted = post<MigrateProductsEvent>(holders.products, result.rows, watch);
        break;
    case ImportKind::families:
        posted = post<MigrateFamiliesEvent>(holders.families, result.rows, watch);
        break;
    case ImportKind::brands:
        posted = post<MigrateParametersEvent>(holders.parameters, result.rows, watch);
        break;
    // Prices share the products holder but travel in their own event, so their action is worked
    // out separately from that of a product import.
    case ImportKind::prices:
        posted = post<MigratePricesEvent>(holders.products, result.rows, watch);
        break;
    }
    if (!posted) // the session ended meanwhile: nothing is left to take the rows
        ui.add(HideLoadingEvent{});
    else if (progress)
        progress->start();
    return posted;
}

QCoro::Task<bool> DataImport::run(ImportKind kind, FileHelper &files, UIBloc &ui,
                                  ImportHolders holders, ImportProgress *progress) {
    // Has to be made before the first `co_await`: the raw pointers in `holders` may dangle once
    // the file dialog has been open, so they are not read after it.
    const GuardedHolders guarded(holders);
    const QPointer<ImportProgress> followed(progress); // its page may close meanwhile
    ui.add(AttemptEvent(action(kind)));
    files.setAction(action(kind));
    const std::optional<QByteArray> bytes =
        co_await files.readBytesPlatform(importExtensions, ImportReader::maxFileBytes);
    if (!bytes)
        co_return false; // the user has been told why
    co_return handOver(kind, ImportReader::read(kind, *bytes), ui, guarded.current(),
                       followed.data());
}

void startImport(ImportKind kind, QWidget *parent, UIBloc &ui, ImportHolders holders,
                 std::function<void()> done, FileHelper::FilePicker picker,
                 ImportProgress *progress) {
    // The lambda captures nothing and takes everything as parameters. Captures would live in the
    // closure object, which is gone at the end of this statement, while parameters are kept in the
    // coroutine's own frame until it finishes. The returned task is dropped; the coroutine runs on
    // without it.
    [](ImportKind kind, UIBloc &ui, ImportHolders holders, std::function<void()> done,
       FileHelper::FilePicker picker,
       ImportProgress *progress) -> QCoro::Task<> {
        // Lives in the coroutine frame, as `run` holds it by reference across its wait.
        FileHelper files(&ui, std::move(picker));
        co_await DataImport::run(kind, files, ui, holders, progress);
        // Runs whether or not rows were handed over, since the result of `run` is not looked at;
        // callers can rely on it to end their waiting state.
        if (done)
            done();
    }(kind, ui, holders, std::move(done),
                                 picker ? std::move(picker) : FileHelper::dialogPicker(parent),
                                 progress);
}
