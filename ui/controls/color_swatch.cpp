#include "ui/controls/color_swatch.h"

#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

#include "model/color_exchange.h"
#include "ui/controls/color_transfer.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {
namespace {

// Shows the key that opens the menu beside the entry, in the desktop's words for its keys, and
// tells screen readers. The window's own shortcut acts on the key: the entry's is bound to the
// menu as a widget, which never holds the focus, so it never matches.
void NameMenuKey(QAction* entry) {
  entry->setShortcut(QKeySequence(kCopyMenuKey));
  entry->setShortcutContext(Qt::WidgetShortcut);
  entry->setShortcutVisibleInContextMenu(true);
}

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(tr("Current colour"));
  describeColor();
  // The swatch owns the starter as its parent. The colour is read at each press, so a drag carries
  // the one shown then.
  new ColorDragStarter(this, [this](QPoint) { return std::optional(m_color); });
}

void ColorSwatch::describeColor() {
  // Screen readers say what the swatch shows, in the notation designers read.
  setAccessibleDescription(QString::fromStdString(WebText(m_color)));
}

void ColorSwatch::setColor(ColorWord color) {
  // Masked before the comparison, so that bits outside the colour never count as a change.
  color &= kMaxColor;
  if (color == m_color) return;
  m_color = color;
  describeColor();
  update();
}

bool ColorSwatch::event(QEvent* event) {
  // Ahead of QWidget::event, which drops a disabled widget's menu request.
  if (event->type() == QEvent::ContextMenu) {
    showCopyMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QWidget::event(event);
}

void ColorSwatch::showCopyMenu() { showCopyMenu(mapToGlobal(rect().center())); }

void ColorSwatch::showCopyMenu(const QPoint& globalPosition) {
  QMenu menu(this);
  QMenu* copyAs = menu.addMenu(tr("Copy as"));
  NameMenuKey(copyAs->menuAction());
  for (const std::string& text : CopyAsTexts(m_color)) {
    const QString copied = QString::fromStdString(text);
    copyAs->addAction(copied, this, [copied] { QGuiApplication::clipboard()->setText(copied); });
  }
  if (m_describePickChoice) {
    const PickChoice choice = m_describePickChoice();
    menu.addSeparator();
    auto* group = new QActionGroup(&menu);
    for (const auto& [mode, text] : {std::pair{PickAs::kScreen, tr("Pick screen values")},
                                     std::pair{PickAs::kSrgb, choice.srgbText}}) {
      QAction* entry = menu.addAction(text);
      entry->setCheckable(true);
      entry->setChecked(choice.current == mode);
      entry->setEnabled(choice.available);
      group->addAction(entry);
      connect(entry, &QAction::triggered, this, [this, mode = mode] { m_choosePick(mode); });
    }
  }
  menu.exec(globalPosition);
}

void ColorSwatch::setPickChoice(std::function<PickChoice()> describe,
                                std::function<void(PickAs)> choose) {
  m_describePickChoice = std::move(describe);
  m_choosePick = std::move(choose);
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSwatch(painter, rect(), m_color, SwatchFrame::kBevel, palette());
}

}  // namespace tintora
