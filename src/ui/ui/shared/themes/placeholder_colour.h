#pragma once

#include "ui/shared/themes/app_wide_filter.h"

// Keeps the placeholder text of fields in the theme's hint colour. A style
// sheet that gives a field its text colour also paints its placeholder in that
// colour at half strength, too faint to read on the field's fill; on the
// editors the placeholder is the field's only label.
class PlaceholderColour : public AppWideFilter<PlaceholderColour> {
    Q_OBJECT
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
