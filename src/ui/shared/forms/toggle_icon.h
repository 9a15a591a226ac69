#pragma once

#include <QToolButton>

// A large switch drawn as an icon: on (green) or off (blue-grey). A press
// flips it, unless it is read-only, where it only shows the value.
class ToggleIcon : public QToolButton {
    Q_OBJECT
public:
    static constexpr int iconSize = 44;

    ToggleIcon(bool on, const QString &accessibleKey, QWidget *parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setReadOnly(bool readOnly);

private:
    void paintIcon();
};
