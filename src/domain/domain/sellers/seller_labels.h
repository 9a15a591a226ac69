#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>

class ParameterModel;
class ParametersRepositoryInterface;
class UIBloc;
class QObject;

// The labels of a client's or a document's two seller slots: the names the
// company gave its parameters of type "seller_1" and "seller_2" (of several of
// one type the last wins), else those keys. Views show them through the
// translation lookup, so a default label reads as the translation of its key.
struct SellerLabels {
    QString first;
    QString second;

    static SellerLabels fromParameters(const QList<ParameterModel> &parameters);
    // Asks `parameters` for the seller parameters; throws RepositoryError.
    static QCoro::Task<SellerLabels> fetch(ParametersRepositoryInterface &parameters);
    // Looks the labels up and hands them to `done` while `context` lives; a
    // failure shows its own text, untranslated, in the error bar of `ui`.
    static void lookUp(QObject *context, UIBloc &ui, std::function<void(const SellerLabels &)> done,
                       std::shared_ptr<ParametersRepositoryInterface> parameters);

    bool operator==(const SellerLabels &) const = default;
};
