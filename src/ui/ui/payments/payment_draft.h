#pragma once

class CreatePaymentForm;
class EditorDrafts;

// The payment part of a billed document's draft: the method and the amount
// the payment dialog holds are kept with the document, and a dialog opened
// after the draft was put back shows them again.
namespace payment_draft {

// Chooses the method and types the amount `drafts` kept into `form`, when
// they can be, then keeps each method chosen and amount typed in it.
void follow(CreatePaymentForm *form, EditorDrafts *drafts);

} // namespace payment_draft
