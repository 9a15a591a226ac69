#pragma once

class QWidget;

// The ways back from the page that shows `context`. Nothing happens outside a
// router.
namespace WayBack {
// The page beneath when one is stacked, else the page shown before
// (Router::previousLocation), else the welcome page.
void go(const QWidget *context);
// One level up from a page below a list ("/home/orders/view" is below
// "/home/orders"): the page beneath when one is stacked, else the list as it
// was left when it was the page shown before, else the list. Never back
// down to a page below it: an order's view after its editor goes to the list.
void up(const QWidget *context);
} // namespace WayBack
