/*
 * Fills the widget through RecordViewBody::build, with the actions last, and keeps the line edits
 * it returns.
 */
#include "ui/shared/lists/record_info.h"

#include "ui/shared/lists/record_view_actions.h"

RecordInfo::RecordInfo(const Content &content, RecordViewActions *actions, QWidget *parent)
    : QWidget(parent)
    , _actions(actions) {
    _fields = RecordViewBody::build(this, content.fields, content.rows, _actions);
}
