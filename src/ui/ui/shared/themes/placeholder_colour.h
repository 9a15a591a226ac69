#pragma once

#include <QObject>

// Keeps the placeholder text of fields in the theme's hint colour. A style
// sheet that gives a field its text colour also paints its placeholder in that
// colour at half strength, too faint to read on the field's fill; on the
// editors the placeholder is the field's only label.
class PlaceholderColour : public QObject {
    Q_OBJECT
public:
    // Watches every field of the application; once is enough.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
