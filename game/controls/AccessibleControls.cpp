/*
 * Builds the screen-reader interfaces for the owner-drawn controls. AccessibleControl picks one by
 * the control's class, and each interface reads its control again on every question, so names and
 * states follow what the control shows at that moment. A name comes first from Purpose (the
 * accessible name, else the text of the label whose buddy the control is), then from what the
 * control shows, then from its tooltip. Every action offered goes through ClickForKey, so a screen
 * reader's press acts as a click would. The tab column reuses AccessibleItemOwner to give each tab
 * a child of its own.
 */
#include "controls/AccessibleControls.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "controls/AccessibleItems.h"
#include "controls/Announcer.h"
#include "controls/KeyClick.h"
#include "controls/KzImage.h"
#include "controls/KzPanel.h"
#include "controls/KzTabPage.h"
#include "controls/NbButtons.h"
#include "controls/ScrollUpDown.h"

namespace vorpane {

// Only the parent's direct QLabel children are searched, and the first label whose buddy is this
// control wins; with no accessible name and no such label the result is empty.
QString Purpose(const QWidget &control) {
  if (!control.accessibleName().isEmpty()) return control.accessibleName();
  if (const QWidget *parent = control.parentWidget())
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
      if (label->buddy() == &control) {
        // A label that shows a changing value (a seat's best word) names what it is.
        const QString text = label->text().remove(QLatin1Char('&')).trimmed();
        const QString caption = label->accessibleName();
        // A caption of "Best word" with the text "QUIZ" gives "Best word QUIZ"; with no caption it
        // gives "QUIZ", and with empty text it gives "Best word".
        if (caption.isEmpty() || caption == text) return text;
        return text.isEmpty() ? caption : caption + QLatin1Char(' ') + text;
      }
  return {};
}

// A purpose of "Score" with the text "120" gives "Score: 120".
QString PurposeAndText(const QWidget &control, const QString &text) {
  const QString purpose = Purpose(control);
  if (purpose.isEmpty()) return text;
  if (text.isEmpty()) return purpose;
  return purpose + QStringLiteral(": ") + text;
}

namespace {

// A word button's caption as words: the strip's picture cells ('@' a plain tile, the
// marks '['..'^') say nothing.
QString SpokenCaption(const QString &caption) {
  // Only capitals A to Z and spaces are kept, so lowercase letters and picture cells are dropped:
  // "@ QUIZ [" gives "QUIZ".
  QString words;
  for (const QChar c : caption)
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char(' ')) words += c;
  return words.trimmed();
}

// Role, state and action follow the button's Toggle flag at each call, so a button may answer as a
// switch at one moment and as a push button at another.
class AccessibleWordButton : public QAccessibleWidget {
 public:
  explicit AccessibleWordButton(TNbButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString purpose = Purpose(Button());
    if (!purpose.isEmpty()) return purpose;
    // A caption made only of picture cells leaves no words, and the button is then named by its
    // tooltip.
    const QString words = SpokenCaption(Button().Caption());
    return words.isEmpty() ? Button().toolTip() : words;
  }
  QAccessible::Role role() const override {
    return Button().Toggle ? QAccessible::CheckBox : QAccessible::Button;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Button().Toggle) {
      // A switch is on while it stands up.
      s.checkable = true;
      s.checked = Button().Up();
    } else {
      // A plain button reports pressed while it is not up.
      s.pressed = !Button().Up();
    }
    // Locked adds disabled to whatever the widget state already says.
    if (Button().Locked) s.disabled = true;
    return s;
  }
  // One action, the click: a switch toggles, a button presses.
  QStringList actionNames() const override { return {Button().Toggle ? toggleAction() : pressAction()}; }
  void doAction(const QString &action) override {
    if (actionNames().contains(action)) ClickForKey(*widget());
  }

 private:
  // The cast holds because AccessibleControl makes this interface only for a TNbButton.
  const TNbButton &Button() const { return *static_cast<const TNbButton *>(object()); }
};

class AccessibleArrow : public QAccessibleWidget {
 public:
  explicit AccessibleArrow(TNUpDown *arrow) : QAccessibleWidget(arrow, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString purpose = Purpose(Arrow());
    if (!purpose.isEmpty()) return purpose;
    // The name falls back from purpose to tooltip, then to "Down" or "Up" by the arrow's Downward
    // flag.
    if (!Arrow().toolTip().isEmpty()) return Arrow().toolTip();
    return Arrow().Downward ? QStringLiteral("Down") : QStringLiteral("Up");
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = Arrow().Pressed();
    return s;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString &action) override {
    if (action == pressAction()) ClickForKey(*widget());
  }

 private:
  const TNUpDown &Arrow() const { return *static_cast<const TNUpDown *>(object()); }
};

// The tabs form one column of TabCount items, and item index i reads Tabs()[i + 1], so the entry
// at 0 is never offered.
class AccessibleTabColumn : public AccessibleItemOwner {
 public:
  explicit AccessibleTabColumn(TkzTabPage *tabs)
      : AccessibleItemOwner(tabs, QAccessible::PageTabList, QAccessible::PageTab, TabCount, 1) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Tabs().accessibleName().isEmpty()) return QStringLiteral("Pages");
    return AccessibleItemOwner::text(t);
  }
  QString ItemName(int index) const override { return Tabs().Tabs()[static_cast<std::size_t>(index + 1)].Caption(); }
  QRect ItemRect(int index) const override {
    // Each tab spans the column's full width from its Top and is TabSpan + 2 pixels tall.
    return QRect(0, Tabs().Tabs()[static_cast<std::size_t>(index + 1)].Top, Tabs().width(), TabSpan + 2);
  }
  QAccessible::State ItemState(int index) const override {
    QAccessible::State s;
    s.selectable = true;
    s.selected = Tabs().CurrentTab() == index + 1;
    return s;
  }
  QStringList ItemActions(int) const override { return {pressAction()}; }
  void DoItemAction(int index, const QString &action) override {
    // The click lands at the column's middle x and the tab's middle y; a negative y means the tab
    // has no place, and nothing is clicked.
    const int y = Tabs().MiddleOf(index + 1);
    if (action == pressAction() && y >= 0) ClickForKey(*widget(), QPoint(widget()->width() / 2, y));
  }

 private:
  const TkzTabPage &Tabs() const { return *static_cast<const TkzTabPage *>(object()); }
};

class AccessiblePanel : public QAccessibleWidget {
 public:
  explicit AccessiblePanel(TKzPanel *panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

  // The name joins purpose and trimmed caption, for example "Tiles left: 42", while the value is
  // the caption alone.
  QString text(QAccessible::Text t) const override {
    const QString caption = Panel().Caption().trimmed();
    if (t == QAccessible::Name) return PurposeAndText(Panel(), caption);
    if (t == QAccessible::Value) return caption;
    return QAccessibleWidget::text(t);
  }

 private:
  const TKzPanel &Panel() const { return *static_cast<const TKzPanel *>(object()); }
};

// A control with no words of its own (a textured view, a picture, a frame line): named
// by its purpose.
class AccessibleByPurpose : public QAccessibleWidget {
 public:
  AccessibleByPurpose(QWidget *view, QAccessible::Role role) : QAccessibleWidget(view, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString purpose = Purpose(*widget());
      return purpose.isEmpty() ? widget()->toolTip() : purpose;
    }
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

// Each class is tried in turn and a new interface is returned for the first match, or null for any
// other object; an Announcer is a notification and a TKzImage a pane, both named by purpose.
QAccessibleInterface *AccessibleControl(QObject *object) {
  if (auto *button = qobject_cast<TNbButton *>(object)) return new AccessibleWordButton(button);
  if (auto *voice = qobject_cast<Announcer *>(object)) return new AccessibleByPurpose(voice, QAccessible::Notification);
  if (auto *arrow = qobject_cast<TNUpDown *>(object)) return new AccessibleArrow(arrow);
  if (auto *tabs = qobject_cast<TkzTabPage *>(object)) return new AccessibleTabColumn(tabs);
  if (auto *panel = qobject_cast<TKzPanel *>(object)) return new AccessiblePanel(panel);
  if (auto *view = qobject_cast<TKzImage *>(object)) return new AccessibleByPurpose(view, QAccessible::Pane);
  return nullptr;
}

QAccessibleInterface *AccessibleNamedByPurpose(QWidget *control, QAccessible::Role role) {
  return new AccessibleByPurpose(control, role);
}

}  // namespace vorpane
