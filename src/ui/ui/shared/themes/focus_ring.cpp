/*
 * Moves a single ring to the control that takes the keyboard focus. The Tracker, an event filter
 * on the whole application, deletes the old ring on a focus change and makes the new one, a child
 * of the focused control, on a later turn of the event loop. The ring picks its colour once, from
 * the control's rendered edge and the active theme, and after that only follows the control's
 * size. Ring and control are held in guarded pointers, which turn null if either is destroyed.
 */
#include "ui/shared/themes/focus_ring.h"

#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/wcag_contrast.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {
constexpr int cornerRadius = 6;

// Fields draw their focus in their own border.
bool isField(const QWidget *widget) {
    return qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget);
}

// Tests the TabFocus bit, so a StrongFocus control passes and a ClickFocus one does not.
bool wantsRing(const QWidget *widget) {
    return widget && !widget->isWindow() && (widget->focusPolicy() & Qt::TabFocus) &&
           !isField(widget) && !qobject_cast<const FocusRing *>(widget);
}

// A change of window or a pop-up takes the focus for a while without moving it.
bool isPassing(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

// The application's event filter that moves the one ring along with the focus.
class FocusRing::Tracker : public QObject {
public:
    using QObject::QObject;
    QPointer<FocusRing> ring;
    QPointer<QWidget> control;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            focusIn(qobject_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::FocusOut:
            if (watched == control && !isPassing(static_cast<QFocusEvent *>(event)->reason()))
                clear();
            break;
        case QEvent::Resize:
            if (watched == control && ring)
                ring->follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void focusIn(QWidget *widget, Qt::FocusReason reason) {
        // When the focus comes back from a pop-up or another window, the control's ring was never
        // taken down and is kept.
        if (!widget || (widget == control && isPassing(reason)))
            return;
        clear();
        if (!wantsRing(widget) || reason == Qt::MouseFocusReason)
            return;
        control = widget;
        // Once the focus has settled: the ring's colour is read from the
        // control as drawn, which is no business of the focus change itself.
        QTimer::singleShot(0, widget, [this, widget] {
            // By now the focus may have moved on, or left and come back and queued a second call:
            // these checks prevent a stray or double ring.
            if (widget == control && widget->hasFocus() && !ring)
                ring = new FocusRing(widget);
        });
    }
    void clear() {
        delete ring.data();
        control = nullptr;
    }
};

FocusRing::Tracker *FocusRing::_tracker = nullptr;

void FocusRing::install() {
    if (_tracker)
        return;
    _tracker = new Tracker(qApp);
    qApp->installEventFilter(_tracker);
}

FocusRing *FocusRing::shown() {
    return _tracker ? _tracker->ring.data() : nullptr;
}

QColor FocusRing::colourFor(QWidget *control) {
    const ThemeColors &theme = AppTheme::active();
    // The control's ground just inside its edge, halfway along the top.
    const int depth = qMin(control->height(), 2 * thickness + 2);
    // With a thickness of 2 the strip is 6 pixels deep, so its last row lies just inside the
    // ring's stroke; a control 4 pixels high gives all 4. An empty grab falls back to the theme's
    // background.
    const QImage edge = control->grab(QRect(0, 0, control->width(), depth)).toImage();
    QColor ground =
        edge.isNull() ? theme.background : edge.pixelColor(edge.width() / 2, edge.height() - 1);
    if (ground.alpha() < 255)
        ground = WcagContrast::over(ground, theme.background);
    // The order matters: the first colour to reach 3:1 is taken even if a later one stands out
    // more. Only when none reaches it does the highest ratio decide.
    const QColor candidates[] = {theme.focus, control->palette().color(QPalette::ButtonText),
                                 AppTheme::onPrimary, theme.text};
    QColor best = theme.focus;
    double bestRatio = 0;
    for (const QColor &candidate : candidates) {
        // A translucent candidate is blended onto the ground first, as ratio() by itself would see
        // it over black.
        const double ratio = WcagContrast::ratio(WcagContrast::over(candidate, ground), ground);
        if (ratio >= 3)
            return candidate;
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = candidate;
        }
    }
    return best;
}

FocusRing::FocusRing(QWidget *control)
    : QWidget(control)
    , _colour(colourFor(control)) {
    setObjectName(QStringLiteral("focusRing"));
    // The ring covers the whole control, so clicks have to pass through it to the control below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    follow();
    show();
}

void FocusRing::follow() {
    setGeometry(parentWidget()->rect());
    // Half the shorter side is the limit: a control 10 pixels high gets a radius of 5 instead of
    // 6.
    _radius = qMin(cornerRadius, qMin(width(), height()) / 2);
    raise();
}

void FocusRing::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_colour, FocusRing::thickness));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path: moved in by 1, a stroke of 2 covers pixels 0 to 2 and is not
    // cut off at the widget's edge.
    const qreal inset = FocusRing::thickness / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), _radius,
                            _radius);
}
