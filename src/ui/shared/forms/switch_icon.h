#pragma once

#include <QToolButton>

// An on/off switch drawn as a large icon: green while on, grey while off.
// A press flips it (QToolButton's checked state) and emits `toggled`.
class SwitchIcon : public QToolButton {
    Q_OBJECT
public:
    static constexpr int iconSide = 40;

    // `accessibleKey` names what it switches (translated), for screen readers.
    SwitchIcon(bool on, const QString &accessibleKey, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void paintIcon();
};
