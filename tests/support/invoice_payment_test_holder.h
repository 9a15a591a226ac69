#pragma once

#include "fake_payment_holder.h"

#include "domain/account/auth_bloc.h"
#include "domain/payments/invoice_payment_holder.h"
#include "platform/registry/locator.h"
#include "server/invoices/invoices_repository.h"

// What the tests of the new invoice's payment dialog pay for.
namespace InvoicePaymentTest {

// A line of Pan de yuca at `price`.
inline OrderProductModel line(double price, double quantity = 1) {
    OrderProductModel made;
    made.product.id = 8;
    made.product.name = QStringLiteral("Pan de yuca");
    made.quantity = quantity;
    made.price = price;
    made.total = price * quantity;
    return made;
}

// The new-invoice page's state holder as the payment views meet it.
class TestHolder : public FakePaymentHolder<InvoicePaymentHolder, NewInvoiceStateModel,
                                            CreateInvoiceRequest, InvoicesRepository> {
public:
    TestHolder()
        : FakePaymentHolder(
              [](CreateInvoiceRequest request) { return InvoicesRepository().create(request); },
              QStringLiteral("Error creating invoice"), locator.get<AuthBloc>()->userData()) {}
};

} // namespace InvoicePaymentTest
