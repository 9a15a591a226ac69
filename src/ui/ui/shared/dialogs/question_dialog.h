#pragma once

#include <QString>

#include <functional>

class CustomDialogGeneral;
class QWidget;

// A yes-or-no question in the centred dialog, opened with open(): the
// translated title in bold, an optional translated text under it, and the
// buttons "Yes" and "No" (object names "yes" and "no") in the order asked.
// `onYes` runs after "Yes" alone; "No", Esc or closing the dialog change
// nothing. The dialog closes with `opener`, and `onYes` then never runs.
class QuestionDialog {
public:
    enum class Order { yesFirst, noFirst };
    struct Question {
        QString titleKey;
        QString textKey; // none when empty
        Order order = Order::noFirst;
    };

    static CustomDialogGeneral *ask(QWidget *opener, const Question &question,
                                    std::function<void()> onYes);
};
