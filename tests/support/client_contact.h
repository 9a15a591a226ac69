#pragma once

#include "signed_in_screen.h"

#include "ui/clients/client_form.h"
#include "ui/shared/forms/form_text_field.h"

#include <QLineEdit>

// A new client's form starts empty: types the contact fields it requires (city,
// address, mobile phone and e-mail) as a user would.
inline void fillClientContact(ClientForm *form) {
    SignedInScreen::type(form->city()->edit(), QStringLiteral("Quito"));
    SignedInScreen::type(form->address()->edit(), QStringLiteral("Av. 6 de Diciembre N24"));
    SignedInScreen::type(form->phone()->edit(), QStringLiteral("0991234567"));
    SignedInScreen::type(form->email()->edit(), QStringLiteral("cliente@correo.ec"));
}
