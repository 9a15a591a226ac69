#pragma once

#include "contract/parameters/parameter_model.h"
#include "contract/templates/generate_template_request.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/registry/locator.h"
#include "records/invoices/payment_model.h"
#include "server/parameters/parameters_repository.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

// A page's state holder as the payment views meet it, over `Base` (the
// invoice's or the credit note's holder): a payment goes to the server through
// `create` and, once recorded, the created document's identifier is written
// into the document before CheckPayments, Paid, DisableExit and the plain
// state; a refused one shows `refusedText` in the error bar and goes back to
// the plain state. The reads go to the kind's resource, `Stored`, and the
// company's parameters on the server.
template <typename Base, typename Document, typename Request, typename Stored>
class FakePaymentHolder : public QObject, public Base {
public:
    using Signal = typename Base::Signal;
    using Create = std::function<QCoro::Task<PaymentModel>(Request)>;

    // `baseArgs` are those of `Base`.
    template <typename... BaseArgs>
    FakePaymentHolder(Create create, QString refusedText, BaseArgs &&...baseArgs)
        : Base(std::forward<BaseArgs>(baseArgs)...)
        , _create(std::move(create))
        , _refusedText(std::move(refusedText)) {}

    Document model;
    QList<Request> payments;
    QList<GenerateTemplateRequest> printed;
    int historyAsks = 0;

    const Document &document() const override { return model; }
    Signal current() const override { return _now; }
    void pay(const Request &request) override {
        payments << request;
        QTimer::singleShot(0, this, [this, request] { record(request); });
    }
    void showPayments() override {
        ++historyAsks;
        QTimer::singleShot(0, this, [this] {
            emitSignal(Signal::Payments);
            emitSignal(Signal::Plain);
        });
    }
    void print(const GenerateTemplateRequest &request) override { printed << request; }
    void setChecking(bool checking) override {
        emitSignal(checking ? Signal::CheckingPayments : Signal::Plain);
    }
    void onChange(QObject *context, std::function<void(Signal)> react) override {
        _listeners.push_back({context, std::move(react)});
    }

protected:
    QCoro::Task<PaymentModel> paymentState(qint64 documentId) const override {
        Stored stored;
        co_return co_await stored.checkPayment(documentId);
    }
    QCoro::Task<QList<PaymentModel>> paymentList() const override {
        Stored stored;
        co_return co_await stored.getPayments();
    }
    QCoro::Task<QList<ParameterModel>> cards() const override {
        ParametersRepository parameters;
        co_return co_await parameters.getCreditcards();
    }

private:
    QCoro::Task<> record(Request request) {
        emitSignal(Signal::CheckingPayments);
        try {
            const PaymentModel answer = co_await _create(request);
            model.invoiceHeaderId = answer.invoiceHeaderId;
            emitSignal(Signal::CheckPayments);
            emitSignal(Signal::Paid);
            emitSignal(Signal::DisableExit);
        } catch (...) {
            locator.get<UIBloc>()->add(ErrorEvent(_refusedText));
        }
        emitSignal(Signal::Plain);
    }
    // As the state holder does: in order, also when a listener emits.
    void emitSignal(Signal signal) {
        if (signal == _now)
            return;
        _now = signal;
        _pending.push_back(signal);
        if (_delivering)
            return;
        _delivering = true;
        while (!_pending.empty()) {
            const Signal next = _pending.front();
            _pending.pop_front();
            const auto listeners = _listeners;
            for (const auto &[context, react] : listeners) {
                if (context)
                    react(next);
            }
        }
        _delivering = false;
    }

    Create _create;
    QString _refusedText;
    Signal _now = Signal::Plain;
    std::vector<std::pair<QPointer<QObject>, std::function<void(Signal)>>> _listeners;
    std::deque<Signal> _pending;
    bool _delivering = false;
};
