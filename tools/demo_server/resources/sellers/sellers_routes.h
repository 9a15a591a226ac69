#pragma once

#include "resources/shared/table_editing.h"

// Sellers: the whole list, the paged search and their editing.
namespace sellers {

Reply all(const Resources &r, const Call &call);
Reply search(const Resources &r, const Call &call);
extern const TableEditing editing;

} // namespace sellers
