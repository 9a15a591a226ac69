#pragma once

#include "ui/account/account_page.h"
#include "ui/shared/feedback/ui_listener_widgets.h"

// An account page that shows one form in its arrangements: the page keeps the
// `Form` for its whole life and lends it to each `View` (made from the form
// and the layout), whose passwords start hidden, and shows what the UI
// channel reports.
template <typename Form, typename View> class AccountFormPage : public AccountPage {
public:
    Form *form() const { return _form; }
    // The arrangement shown now.
    View *view() const { return qobject_cast<View *>(content()); }

protected:
    AccountFormPage(const QString &scaffoldKey, UIBloc &ui, QWidget *parent,
                    TopBar topBar = TopBar::transparent)
        : AccountPage(scaffoldKey, parent, topBar)
        , _form(new Form(this)) {
        keepForm(_form);
        UIListenerWidgets::listen(this, ui);
    }

    // Connects the controls of a new arrangement to the page.
    virtual void connectView(View *view) = 0;

    QWidget *buildContent(AccountLayout layout) override {
        // A new arrangement starts with the passwords hidden.
        _form->hidePasswords();
        auto *view = new View(_form, layout, contentParent());
        connectView(view);
        return view;
    }

private:
    Form *_form;
};
