/*
 * Supplies accessibility interfaces for the status panel: the panel itself as a status bar, and
 * four of its labels as static text. Each of those labels is named by joining a fixed field name
 * with the label's current text. AccessibleStatus chooses by type. A label is matched only when
 * its parent is the status panel and it is one of the panel's four known fields; any other label
 * gets null.
 */
#include "views/AccessibleStatus.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <utility>

#include "controls/AccessibleControls.h"
#include "views/KzStatusPanel.h"

namespace vorpane {

namespace {
// A field of the status panel reads as its name and its value together.
class AccessibleStatusField : public QAccessibleWidget {
 public:
  AccessibleStatusField(QLabel *field, QString fieldName)
      : QAccessibleWidget(field, QAccessible::StaticText), fieldName_(std::move(fieldName)) {}

  QString text(QAccessible::Text t) const override {
    // The label's text is read each time it is asked for, so the name follows the panel as it
    // changes.
    const QString value = static_cast<const QLabel *>(object())->text().trimmed();
    // A field with no value reads as its name alone, for example "Tiles left" instead of "Tiles
    // left: 86".
    if (t == QAccessible::Name) return value.isEmpty() ? fieldName_ : fieldName_ + QStringLiteral(": ") + value;
    if (t == QAccessible::Value) return value;
    return QAccessibleWidget::text(t);
  }

 private:
  QString fieldName_;
};

QAccessibleInterface *StatusFieldInterface(QLabel *label) {
  // A label whose parent is not the status panel gives null here.
  const auto *panel = qobject_cast<const TKzStatusPanel *>(label->parentWidget());
  if (!panel) return nullptr;
  if (label == panel->TilesLeftField) return new AccessibleStatusField(label, QStringLiteral("Tiles left"));
  if (label == panel->ElapsedField) return new AccessibleStatusField(label, QStringLiteral("Elapsed time"));
  if (label == panel->BestMoveField) return new AccessibleStatusField(label, QStringLiteral("Best word"));
  if (label == panel->StatusLine) return new AccessibleStatusField(label, QStringLiteral("Status"));
  return nullptr;
}

}  // namespace

QAccessibleInterface *AccessibleStatus(QObject *object) {
  if (auto *status = qobject_cast<TKzStatusPanel *>(object))
    return AccessibleNamedByPurpose(status, QAccessible::StatusBar);
  if (auto *label = qobject_cast<QLabel *>(object)) return StatusFieldInterface(label);
  return nullptr;
}

}  // namespace vorpane
