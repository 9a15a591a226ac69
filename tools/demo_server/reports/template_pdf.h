#pragma once

#include "reports/document_template.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Lays a filled template out with Qt's rich-text engine and writes it as a
// PDF: on A4 sheets (as many as it takes), or on a roll page as wide as the
// paper and as long as the content (past `longestRollMm` it goes on over
// further pages of that length). One CSS pixel is 1/96 inch, as on a screen.
// Pictures come only from the template itself ("data:" addresses): nothing is
// read from the server's disks or the network.
class TemplatePdf {
public:
    static constexpr int a4MarginMm = 15;
    static constexpr int rollMarginMm = 3;
    static constexpr int longestRollMm = 2000;

    // `giveUp`, when given, is asked between the steps (the reading, the
    // layout, each page): when it says so, nothing (an empty array) is made.
    static QByteArray render(const QString &html, const TemplatePaper &paper, const QString &title,
                             const std::function<bool()> &giveUp = {});
};
