#pragma once

#include <QStringList>

// The label lists the server needs to render documents in the user's language.
// A list carries only the translated texts, so the order of the entries is what
// the server relies on; both are built anew in the language active at the call.
class TranslationsHelper {
public:
    // The 36 labels of every document made from a template, in the order of
    // the keys the server shares (contract/print_labels.h).
    static QStringList translationsList();
    // The labels of the cash-drawer reports: 26, then the refunds and the cash
    // expected, counted and its difference, which later servers print.
    static QStringList translationsListDrawerBalance();
};
