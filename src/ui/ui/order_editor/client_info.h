#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class OrderEditor;
class QLabel;
class QVBoxLayout;

namespace order_editor {

// What the client panel shows besides the client.
struct ClientInfoOptions {
    QString nameLabel = QStringLiteral("Client Name");
    bool birthdayMark = true;
    // Label keys and values shown after the client's lines.
    std::function<QList<std::pair<QString, QString>>()> orderFacts{};
    // The numbers of the orders the document was made from, under a heading.
    std::function<QStringList()> orderNumbers{};
};

// The chosen client of an order editor, as lines of "label: value"; nothing
// while no client is chosen. The new-order editor marks a client whose birthday
// falls in the current month; the order-editing editor adds the order's own
// facts (number and date) instead.
class ClientInfo : public QWidget {
    Q_OBJECT
public:
    using Options = ClientInfoOptions;

    explicit ClientInfo(OrderEditor *editor, Options options = {}, QWidget *parent = nullptr);

    // The lines on show, birthday mark included; none without a client.
    QStringList shownLines() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void addLine(const QString &text, const QString &name = {});
    // Left like a form's, centred on a narrow window.
    Qt::Alignment lineAlignment() const;
    void alignLines();

    OrderEditor *_editor;
    Options _options;
    QVBoxLayout *_column;
};

} // namespace order_editor
