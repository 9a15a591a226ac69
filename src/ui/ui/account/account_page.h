#pragma once

#include <QWidget>

class AccountForm;
class CustomScaffoldSimple;

// The three arrangements of an account page's content.
enum class AccountLayout {
    plain,     // on a rounded panel, centred (small-tablet and desktop windows)
    landscape, // one column without a panel (mobile and tablet windows, landscape)
    portrait,  // one column without a panel (mobile and tablet windows, portrait)
};

// What `layout` calls for among three values, one per arrangement.
template <typename T>
T forLayout(AccountLayout layout, const T &plain, const T &landscape, const T &portrait) {
    switch (layout) {
    case AccountLayout::landscape:
        return landscape;
    case AccountLayout::portrait:
        return portrait;
    case AccountLayout::plain:
        break;
    }
    return plain;
}

// The frame of the account pages that show a form or a result: the simple
// scaffold, on the canvas colour in the mobile and tablet width classes and on
// the primary colour otherwise, around one of three arrangements of the
// content. The arrangement is chosen again whenever the window changes its
// width class or orientation; the page then builds the new one, and what it
// keeps across arrangements (typed texts) it holds itself, in its form.
class AccountPage : public QWidget {
    Q_OBJECT
public:
    static AccountLayout layoutFor(const QWidget *context);

    CustomScaffoldSimple *scaffold() const { return _scaffold; }
    QWidget *content() const { return _content; }
    AccountLayout currentLayout() const { return _layout; }

protected:
    enum class TopBar {
        transparent, // the page's background, with icons in the primary colour
        primary,     // the primary colour, with white icons
    };

    // `scaffoldKey` names the frame.
    AccountPage(const QString &scaffoldKey, QWidget *parent, TopBar topBar = TopBar::transparent);

    // Builds the content for `layout`; the page takes it as its own.
    virtual QWidget *buildContent(AccountLayout layout) = 0;
    // Where the content goes. Content made there from the start is styled once:
    // a finished tree moved into another parent has every widget's style sheet
    // worked out again.
    QWidget *contentParent() const { return _body; }
    // The form whose widgets the arrangements borrow: it takes them back
    // before an arrangement goes.
    void keepForm(AccountForm *form) { _form = form; }

    // Builds the content when there is none yet or the arrangement has changed.
    void refresh();
    // Builds the content again, whatever the arrangement (what it shows has changed).
    void rebuild();

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintBackground();
    void dropContent();

    CustomScaffoldSimple *_scaffold;
    QWidget *_body;
    QWidget *_content = nullptr;
    AccountForm *_form = nullptr;
    AccountLayout _layout = AccountLayout::plain;
};
