#pragma once

class QWidget;

// The soft round shadow of the header's clock face and avatar: black at 14 %
// opacity, blurred over 64 pixels.
void addSoftShadow(QWidget *widget);
