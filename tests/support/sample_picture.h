#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// A PNG of one colour, for the tests that serve or upload pictures.
QByteArray samplePng(const QSize &size, const QColor &colour = Qt::darkGreen);
