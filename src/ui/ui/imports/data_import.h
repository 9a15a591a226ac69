#pragma once

#include "domain/imports/import_kind.h"
#include "ui/shared/files/file_helper.h"

#include <QCoroTask>

#include <functional>

class ClientsBloc;
class ImportProgress;
class ProductsBloc;
class QWidget;
class SettingsFamiliesBloc;
class SettingsParametersBloc;
class UIBloc;
struct ImportResult;

// The holders that take the imported rows: clients to ClientsBloc, products and
// prices to ProductsBloc, families to SettingsFamiliesBloc, brands to
// SettingsParametersBloc. A page hands in those of the imports it offers.
struct ImportHolders {
    ClientsBloc *clients = nullptr;
    ProductsBloc *products = nullptr;
    SettingsFamiliesBloc *families = nullptr;
    SettingsParametersBloc *parameters = nullptr;
};

// One import: the user picks a file above `parent` (through `picker`, the
// platform's dialog when none is given), it is read and its rows are handed to
// their holder, which sends them; `done` is called when the import has handed
// over or stopped (the holder's request may still run). `progress`, when
// given, follows the rows' parts from the hand-over on.
void startImport(ImportKind kind, QWidget *parent, UIBloc &ui, ImportHolders holders,
                 std::function<void()> done = {}, FileHelper::FilePicker picker = {},
                 ImportProgress *progress = nullptr);

// The steps of an import, with the file picking handed in.
class DataImport {
public:
    // Picks and reads the file through `files`, then hands over; true when the
    // rows went to their holder.
    static QCoro::Task<bool> run(ImportKind kind, FileHelper &files, UIBloc &ui,
                                 ImportHolders holders, ImportProgress *progress = nullptr);
    // With the loading overlay open: posts the rows to their holder, whose
    // request closes it, or closes it and tells the user why nothing is sent.
    // `progress` (may be null) is started and handed the sending's reports.
    static bool handOver(ImportKind kind, const ImportResult &result, UIBloc &ui,
                         const ImportHolders &holders, ImportProgress *progress = nullptr);
    // What an import of `kind` attempts, to the UI channel: its failure goes
    // when it is tried again.
    static QString action(ImportKind kind);
};
