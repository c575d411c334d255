#pragma once

#include <QFrame>
#include <QString>

namespace tintora {

// A plain strip with a one-pixel raised bevel that reports double-clicks. Assistive technology
// finds the double-click as an accessible action of the name given to it.
class Panel : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString doubleClickAction READ doubleClickAction WRITE setDoubleClickAction)

 public:
  explicit Panel(QWidget* parent = nullptr);

  // The accessible action that does what a left double-click does; no such action while empty.
  const QString& doubleClickAction() const { return m_doubleClickAction; }
  void setDoubleClickAction(const QString& name) { m_doubleClickAction = name; }

  // What the action does: doubleClicked, from the event loop rather than at once, so that the
  // assistive technology that asked has its answer before a modal window that the signal opens
  // starts waiting for the user. Only where a double-click could reach the panel then.
  void doubleClickLater();

  // Whether a double-click could reach the panel now: it is enabled, and no modal window, open
  // popup or other widget holding the mouse stands in the way.
  bool reachable() const;

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString m_doubleClickAction;
};

}  // namespace tintora
