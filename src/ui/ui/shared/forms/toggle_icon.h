#pragma once

#include <QToolButton>

// A large switch drawn as an icon: on (green) or off (the theme's unselected
// colour), with "On" or "Off" as its tooltip. A press flips it (QToolButton's
// checked state, `toggled`), unless it is read-only, where it only shows the
// value.
class ToggleIcon : public QToolButton {
    Q_OBJECT
public:
    static constexpr int iconSize = 44;

    ToggleIcon(bool on, const QString &accessibleKey, QWidget *parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setReadOnly(bool readOnly);

protected:
    void changeEvent(QEvent *event) override;

private:
    void paintIcon();
};
