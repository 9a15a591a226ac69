#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>

class ParameterModel;
class QObject;

// The labels of a client's or a document's two seller slots: the names the
// company gave its parameters of type "seller_1" and "seller_2" (of several of
// one type the last wins), else those keys. Views show them through the
// translation lookup, so a default label reads as the translation of its key.
struct SellerLabels {
    QString first;
    QString second;

    static SellerLabels fromParameters(const QList<ParameterModel> &parameters);
    // Asks the server for the seller parameters; throws RepositoryError.
    static QCoro::Task<SellerLabels> fetch();
    // Looks the labels up and hands them to `done` while `context` lives; a
    // failure shows its own text, untranslated, in the UI channel's error bar.
    static void lookUp(QObject *context, std::function<void(const SellerLabels &)> done);

    bool operator==(const SellerLabels &) const = default;
};
