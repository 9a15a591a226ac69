/*
 * Finds the names of the two seller slots. lookUp starts a coroutine that awaits fetch, which
 * hands the server's parameters to fromParameters; the labels or the failure text are delivered
 * when the coroutine resumes, after lookUp may have returned.
 */
#include "domain/sellers/seller_labels.h"

#include "contract/parameters/parameter_model.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "server/network/repository_error.h"
#include "server/parameters/parameters_repository_interface.h"

#include <QPointer>

namespace {
// Takes its arguments by value because it can outlive the call to lookUp. The QPointers turn null
// when their objects are destroyed, while the shared pointer keeps the repository alive for the
// reference given to fetch.
QCoro::Task<> lookUpFor(QPointer<QObject> context, QPointer<UIBloc> ui,
                        std::function<void(const SellerLabels &)> done,
                        std::shared_ptr<ParametersRepositoryInterface> parameters) {
    std::optional<SellerLabels> labels;
    QString failure;
    try {
        labels = co_await SellerLabels::fetch(*parameters);
    } catch (const RepositoryError &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // Once the context is gone both outcomes are dropped, the error message included, since `done`
    // may use what died with it.
    if (!context)
        co_return;
    if (labels)
        done(*labels);
    else if (ui)
        ui->add(ErrorEvent(failure));
}
} // namespace

SellerLabels SellerLabels::fromParameters(const QList<ParameterModel> &parameters) {
    // The keys remain where no parameter matches: a single "seller_2" named "Agent" gives
    // {"seller_1", "Agent"}.
    SellerLabels labels{QStringLiteral("seller_1"), QStringLiteral("seller_2")};
    for (const ParameterModel &parameter : parameters) {
        if (parameter.type == QLatin1String("seller_1"))
            labels.first = parameter.name;
        else if (parameter.type == QLatin1String("seller_2"))
            labels.second = parameter.name;
    }
    return labels;
}

QCoro::Task<SellerLabels> SellerLabels::fetch(ParametersRepositoryInterface &parameters) {
    const QList<ParameterModel> found = co_await parameters.checkSellers();
    co_return fromParameters(found);
}

void SellerLabels::lookUp(QObject *context, UIBloc &ui,
                          std::function<void(const SellerLabels &)> done,
                          std::shared_ptr<ParametersRepositoryInterface> parameters) {
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and runs on
    // without its Task object.
    lookUpFor(context, &ui, std::move(done), std::move(parameters));
}
