#include "widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace discora {

namespace {

constexpr char kRoleProperty[] = "discoraAccessibleRole";

QAccessibleInterface* InterfaceWithRole(const QString& className, QObject* object) {
    // Asked once for each class of the object's hierarchy, the most derived first.
    if (!object || !object->isWidgetType() || className != object->metaObject()->className())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void ShowToAccessibilityAs(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceWithRole);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    // An interface made before the role was known (an assistive technology that was listening
    // while the widget was built) is made again.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace discora
