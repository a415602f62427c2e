#include "views/AccessibleFactory.h"

#include <QAccessible>

#include "views/AccessibleViews.h"

namespace vorpane {

namespace {

// Qt asks once for each class of the object, most derived first; the object decides.
QAccessibleInterface *GameInterface(const QString &, QObject *object) { return AccessibleView(object); }

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(GameInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace vorpane
