#pragma once

#include <QComboBox>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/named_colors.h"
#include "ui/engines/type_ahead.h"

class QKeyEvent;
class QPainter;
class QPalette;
class QRect;

namespace tintora {

// Runs the custom entry's colour dialog on the custom colour: the confirmed colour, or nothing
// on Cancel.
using CustomColorDialogRunner = std::function<std::optional<ColorWord>(ColorWord customColor)>;

// One entry of the colour list as it is drawn.
struct ColorEntryLook {
  QString text;
  ColorWord swatch = 0;
  bool selected = false;
  bool focused = false;
};

// The one routine that draws an entry, in the open list and in the closed list's field alike:
// the background, the focus rectangle, a swatch one pixel inside the left square of rect, and
// the text five pixels right of it, vertically centred. Font and style are the list's; the
// background, the text and the selection all come from palette, that of the widget drawn on,
// which a style sheet or a palette of its own may set apart from the application's.
void PaintColorEntry(QPainter& painter, const QRect& rect, const ColorEntryLook& entry,
                     const QWidget& list, const QPalette& palette);

// The drop-down list of named colours, headed by "Custom...", which holds one freely chosen
// colour. Choices the user makes are reported by OnSelect; program writes of the selection never
// are. Qt's own keyboard search and its popup-menu look are replaced: the list searches by
// type-ahead, shows eight rows with a scroll bar, and moves and reports entry by entry under the
// arrow keys, Home, End and the page keys, open or closed (with Alt held, none of them moves).
// Enter and a click pick what the open list highlights; Escape, F4, Alt+Down, Alt+Up, Tab and
// Shift+Tab close it, leaving the selection where the keys put it.
class ColorBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kItemHeight = 16;
  // The swatch square's side is the row height; an entry's text starts this far right of it.
  static constexpr int kTextGap = 4;
  static constexpr int kDropDownCount = 8;

  explicit ColorBox(QWidget* parent = nullptr);

  // The value of the selected entry; kNoSelection with none selected; before the list is first
  // shown and filled, the last value written.
  PlatformColor Selected() const;
  // Selects the entry for the value, moving a value that no entry holds into the custom entry.
  void setSelected(PlatformColor value);
  PlatformColor customColor() const;

  // The entry selected and the custom entry's colour, to be given back exactly: the entry, not
  // only its colour, which another entry may hold as well.
  struct Choice {
    int index = -1;
    PlatformColor customColor = 0;
    PlatformColor recorded = 0;
  };
  Choice choice() const;
  // Selects as it was, as a program write: nothing is reported.
  void restoreChoice(const Choice& choice);

  void setCustomColorDialogRunner(CustomColorDialogRunner runner);
  void setTypeAheadClock(TypeAhead::Clock clock);

  ColorEntryLook lookOf(int index, bool selected, bool focused) const;

  // Opens the list no narrower than the field and wide enough for every name.
  void showPopup() override;

 signals:
  // The user's choice changed the selection.
  void OnSelect();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill();
  // The list's name, "Colour list", and its entry as its list's selected row, for screen readers.
  void describeForScreenReaders();
  // A row pressed in the open list and dragged out of it carries its colour; the list closes.
  void installRowDrag();
  // The rules for a selection change the user made: after the open list closed, a choice of
  // the custom entry first runs its dialog and is not reported if that is cancelled.
  void reportSelectionChange();
  // On OK the custom colour becomes the dialog's colour.
  bool runCustomColorDialog();
  // The open list takes the keyboard focus from the field, which is drawn selected and focused
  // all the same.
  bool holdsFocus() const;
  // Keys that close the open list as Escape, F4 and Alt+Down do, leaving the selection where the
  // keys put it: Alt+Up, and Tab and Shift+Tab, which move the focus on; true when used up.
  bool closeByKey(const QKeyEvent& event);
  // Keys both the open and the closed list handle; true when the key is used up.
  bool handleKey(QKeyEvent* event, bool open);
  bool moveByKey(int key, bool open);
  bool typeAheadBy(const QString& text, bool open);
  // Selects the entry as the user's choice, reporting it when the selection changed.
  void chooseEntry(int index, bool open);

  bool m_filled = false;
  PlatformColor m_recorded = 0;
  // Set when the open list closes; cleared by the next key-down in the list or the next
  // reported selection change, and by nothing else (not by the wheel).
  bool m_closedByChoice = false;
  TypeAhead m_typeAhead;
  // The entries' texts as shown, for the type-ahead.
  std::vector<std::u32string> m_texts;
  CustomColorDialogRunner m_runCustomColorDialog;
};

}  // namespace tintora
