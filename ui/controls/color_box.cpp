#include "ui/controls/color_box.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "platform/system_colors.h"
#include "ui/controls/accessible_factory.h"
#include "ui/controls/color_list_accessible.h"
#include "ui/controls/color_transfer.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {
namespace {

QAccessibleInterface* ColorListFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(ColorBox::staticMetaObject.className())) return nullptr;
  auto* list = qobject_cast<ColorBox*>(object);
  return list != nullptr ? new ColorListAccessible(list) : nullptr;
}

// An entry's text as the user reads it.
QString Translated(const std::string& text) {
  return QCoreApplication::translate("ColorNames", text.c_str());
}

// Letter case as the type-ahead ignores it, for every script the names may come in.
char32_t FoldCase(char32_t character) { return QChar::toCaseFolded(character); }

// Styles such as Fusion show a non-editable combo box's list as a menu laid over the field, as
// tall as the screen allows; this list drops down below the field, eight rows and a scroll bar.
class DropDownListStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

class ColorEntryDelegate : public QAbstractItemDelegate {
 public:
  explicit ColorEntryDelegate(ColorBox& list) : QAbstractItemDelegate(&list), m_list(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    PaintColorEntry(*painter, option.rect,
                    m_list.lookOf(index.row(), option.state.testFlag(QStyle::State_Selected),
                                  option.state.testFlag(QStyle::State_HasFocus)),
                    m_list, option.palette);
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const int textWidth = m_list.fontMetrics().horizontalAdvance(m_list.itemText(index.row()));
    return {ColorBox::kItemHeight + ColorBox::kTextGap + textWidth + ColorBox::kTextGap,
            ColorBox::kItemHeight};
  }

 private:
  ColorBox& m_list;
};

bool IsMoveKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Text that a key types into the list's search, as opposed to keys that act on the list or on
// the window (Escape, Enter, Tab) and to shortcuts.
bool TypesText(const QKeyEvent& event) {
  if (event.text().isEmpty() || IsEnter(event.key())) return false;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = event.text();
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

void PaintColorEntry(QPainter& painter, const QRect& rect, const ColorEntryLook& entry,
                     const QWidget& list, const QPalette& palette) {
  painter.save();
  // The active group, which the system colours read: in the application's palette these are the
  // window, highlight and highlight text system colours.
  const QColor background =
      palette.color(QPalette::Active, entry.selected ? QPalette::Highlight : QPalette::Base);
  const QColor text =
      palette.color(QPalette::Active, entry.selected ? QPalette::HighlightedText : QPalette::Text);
  painter.fillRect(rect, background);
  if (entry.focused) {
    // Only the outline on the edge of rect: some styles (Fusion) fill their focus rectangle with
    // a tinted gradient, which would leave neither the background flat nor the swatch true.
    painter.save();
    painter.setClipRegion(QRegion(rect).subtracted(QRegion(rect.adjusted(1, 1, -1, -1))),
                          Qt::IntersectClip);
    QStyleOptionFocusRect focus;
    focus.initFrom(&list);
    focus.rect = rect;
    focus.palette = palette;
    focus.backgroundColor = background;
    list.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &list);
    painter.restore();
  }

  const int height = rect.height();
  const QRect swatch(rect.left() + 1, rect.top() + 1, height - 2, height - 2);
  PaintSwatch(painter, swatch, entry.swatch, SwatchFrame::kContrastLine, palette, entry.selected);

  const QFontMetrics metrics(list.font());
  const int x = rect.left() + height + ColorBox::kTextGap;
  const int y = rect.top() + (height - metrics.height()) / 2;
  painter.setClipRect(QRect(QPoint(x, rect.top()), rect.bottomRight()), Qt::IntersectClip);
  painter.setFont(list.font());
  painter.setPen(text);
  painter.drawText(x, y + metrics.ascent(), entry.text);
  painter.restore();
}

ColorBox::ColorBox(QWidget* parent)
    : QComboBox(parent), m_typeAhead(TypeAhead::steadyNow, FoldCase) {
  describeForScreenReaders();
  auto* style = new DropDownListStyle;
  style->setParent(this);
  setStyle(style);
  setMaxVisibleItems(kDropDownCount);
  setItemDelegate(new ColorEntryDelegate(*this));
  // Installed after the open list's own filters, so that this list sees its keys first.
  view()->installEventFilter(this);
  view()->parentWidget()->installEventFilter(this);
  connect(this, &QComboBox::activated, this, &ColorBox::reportSelectionChange);
  installRowDrag();
}

PlatformColor ColorBox::Selected() const {
  if (!m_filled) return m_recorded;
  const int index = currentIndex();
  return index < 0 ? kNoSelection : itemData(index).toUInt();
}

void ColorBox::setSelected(PlatformColor value) {
  m_recorded = value;
  if (!m_filled) return;
  const SelectedWrite write = WriteSelected(customColor(), value);
  if (write.customColor) setItemData(kCustomEntry, QVariant::fromValue(*write.customColor));
  setCurrentIndex(write.index.value_or(-1));
}

PlatformColor ColorBox::customColor() const {
  return count() > 0 ? itemData(kCustomEntry).toUInt() : 0;
}

ColorBox::Choice ColorBox::choice() const { return {currentIndex(), customColor(), m_recorded}; }

void ColorBox::restoreChoice(const Choice& choice) {
  m_recorded = choice.recorded;
  if (!m_filled) return;
  setItemData(kCustomEntry, QVariant::fromValue(choice.customColor));
  setCurrentIndex(choice.index);
  update();
}

void ColorBox::setCustomColorDialogRunner(CustomColorDialogRunner runner) {
  m_runCustomColorDialog = std::move(runner);
}

void ColorBox::setTypeAheadClock(TypeAhead::Clock clock) {
  m_typeAhead = TypeAhead(std::move(clock), FoldCase);
}

ColorEntryLook ColorBox::lookOf(int index, bool selected, bool focused) const {
  return {itemText(index), SwatchColorOf(itemData(index).toUInt(), GetSysColor), selected, focused};
}

void ColorBox::fill() {
  const PlatformColor custom = customColor();
  setUpdatesEnabled(false);
  clear();
  m_texts.clear();
  for (const ColorListEntry& entry : ColorListEntries(custom)) {
    const QString text = Translated(entry.text);
    addItem(text, QVariant::fromValue(entry.value));
    m_texts.push_back(text.toStdU32String());
  }
  setUpdatesEnabled(true);
  m_filled = true;
  setSelected(m_recorded);
}

void ColorBox::describeForScreenReaders() {
  // Before anything else: Qt keeps the first interface it makes for the list, and it makes one as
  // soon as a screen reader running asks.
  InstallAccessibleFactoryOnce<ColorListFactory>();
  setAccessibleName(tr("Colour list"));
  // Named for what it is rather than for its entry, the list still tells the entry where screen
  // readers look for a combo box's value: as the one selected row of its list.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    QItemSelectionModel* rows = view()->selectionModel();
    if (index < 0) {
      rows->clearSelection();
    } else {
      rows->select(model()->index(index, modelColumn(), rootModelIndex()),
                   QItemSelectionModel::ClearAndSelect);
    }
  });
}

void ColorBox::installRowDrag() {
  QWidget* rows = view()->viewport();
  auto rowColor = [this](QPoint at) -> std::optional<ColorWord> {
    const QModelIndex row = view()->indexAt(at);
    if (!row.isValid()) return std::nullopt;
    // The colour that choosing the row hands on.
    return ColorOfSelection(itemData(row.row()).toUInt(), GetSysColor);
  };
  // Inside the open list a press and a move still browse its rows, as they always did.
  auto outsideList = [rows](QPoint at) {
    const QWidget* list = rows->window();
    return !list->rect().contains(rows->mapTo(list, at));
  };
  auto* starter = new ColorDragStarter(rows, rowColor, outsideList, this);
  connect(starter, &ColorDragStarter::dragStarting, this, &ColorBox::hidePopup);
}

void ColorBox::showPopup() {
  QComboBox::showPopup();
  // In the font at hand a name can be wider than the field leaves room for.
  QWidget* container = view()->parentWidget();
  const int chrome = container->width() - view()->viewport()->width();
  const int wanted = view()->sizeHintForColumn(0) + chrome;
  if (wanted <= container->width()) return;
  QRect geometry = container->geometry();
  geometry.setWidth(wanted);
  if (const QScreen* screen = container->screen()) {
    const int overflow = geometry.right() - screen->availableGeometry().right();
    if (overflow > 0) geometry.translate(-overflow, 0);
  }
  container->setGeometry(geometry);
}

void ColorBox::showEvent(QShowEvent* event) {
  if (!m_filled) fill();
  QComboBox::showEvent(event);
}

void ColorBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const bool focused = holdsFocus();
  if (focused) option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
  option.currentText.clear();
  option.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);

  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const QRect entry(field.left(), field.top() + (field.height() - kItemHeight) / 2, field.width(),
                    kItemHeight);
  if (currentIndex() < 0) {
    painter.fillRect(entry, palette().color(QPalette::Active, QPalette::Base));
    return;
  }
  PaintColorEntry(painter, entry, lookOf(currentIndex(), focused, focused), *this, palette());
}

bool ColorBox::holdsFocus() const { return hasFocus() || view()->isVisible(); }

void ColorBox::keyPressEvent(QKeyEvent* event) {
  m_closedByChoice = false;
  if (handleKey(event, false)) return;
  // Text that matches no entry goes no further: Qt's own keyboard search never runs. Space
  // still opens the list.
  if (TypesText(*event) && event->key() != Qt::Key_Space) return;
  QComboBox::keyPressEvent(event);
}

bool ColorBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view()->parentWidget() && event->type() == QEvent::Hide) {
    m_closedByChoice = true;
  } else if (watched == view()) {
    // The override request comes first for every key-down, before the open list's own handling
    // of Enter and Escape closes the list.
    if (event->type() == QEvent::ShortcutOverride) m_closedByChoice = false;
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (closeByKey(*key)) return true;
      if (handleKey(key, true)) return true;
      // Unmatched text goes no further: the view's own keyboard search is not this list's.
      if (TypesText(*key)) return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

bool ColorBox::closeByKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  switch (event.key()) {
    case Qt::Key_Up:
      if (!(modifiers & Qt::AltModifier)) return false;
      hidePopup();
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (modifiers & (Qt::AltModifier | Qt::ControlModifier)) return false;
      hidePopup();
      focusNextPrevChild(event.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
      return true;
    default:
      return false;
  }
}

bool ColorBox::handleKey(QKeyEvent* event, bool open) {
  const int key = event->key();
  if (IsMoveKey(key)) {
    if (!(event->modifiers() & Qt::AltModifier)) return moveByKey(key, open);
    // Alt+Down opens and closes the list; with Alt held no other move key moves.
    return key != Qt::Key_Down;
  }
  if (IsEnter(key)) {
    if (open || currentIndex() != kCustomEntry) return false;
    if (runCustomColorDialog()) emit OnSelect();
    return true;
  }
  if (key == Qt::Key_Backspace) {
    m_typeAhead.backspace();
    return true;
  }
  return TypesText(*event) && typeAheadBy(event->text(), open);
}

bool ColorBox::moveByKey(int key, bool open) {
  const int last = count() - 1;
  if (last < 0) return false;
  const int from = open ? view()->currentIndex().row() : currentIndex();
  constexpr int kPage = kDropDownCount - 1;
  int to = from;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      to = from - 1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      to = from + 1;
      break;
    case Qt::Key_PageUp:
      to = from - kPage;
      break;
    case Qt::Key_PageDown:
      to = from + kPage;
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = last;
      break;
    default:
      return false;
  }
  chooseEntry(std::clamp(to, 0, last), open);
  return true;
}

bool ColorBox::typeAheadBy(const QString& text, bool open) {
  std::optional<int> match;
  for (char32_t character : text.toUcs4()) {
    if (const auto found = m_typeAhead.type(character, m_texts)) match = found;
  }
  if (!match) return false;
  chooseEntry(*match, open);
  return true;
}

void ColorBox::chooseEntry(int index, bool open) {
  if (open) view()->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()));
  if (index == currentIndex()) return;
  setCurrentIndex(index);
  reportSelectionChange();
}

void ColorBox::reportSelectionChange() {
  if (m_closedByChoice) {
    m_closedByChoice = false;
    if (currentIndex() == kCustomEntry && !runCustomColorDialog()) return;
  }
  emit OnSelect();
}

bool ColorBox::runCustomColorDialog() {
  if (!m_runCustomColorDialog) return false;
  const std::optional<ColorWord> chosen = m_runCustomColorDialog(customColor());
  if (!chosen) return false;
  setItemData(kCustomEntry, QVariant::fromValue<PlatformColor>(*chosen));
  update();
  return true;
}

}  // namespace tintora
