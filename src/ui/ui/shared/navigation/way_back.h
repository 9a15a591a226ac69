#pragma once

class QWidget;

// The way back from the page that shows `context`: the page beneath when one
// is stacked, else the page shown before (Router::previousLocation), else the
// welcome page. Nothing happens outside a router.
namespace WayBack {
void go(const QWidget *context);
}
