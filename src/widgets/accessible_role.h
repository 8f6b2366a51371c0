#pragma once

#include <QAccessible>

class QWidget;

namespace discora {

// Shows `widget` to assistive technology with `role` (a dialog, a window) where its class alone
// would show it as a plain grouping.
void ShowToAccessibilityAs(QWidget* widget, QAccessible::Role role);

}  // namespace discora
