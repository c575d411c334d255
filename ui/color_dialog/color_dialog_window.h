#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <optional>

#include "ui/color_dialog/color_dialog.h"
#include "ui/engines/color_dialog_state.h"

class QGridLayout;
class QPushButton;
class QSpinBox;

namespace tintora {

class ColorGrid;
class HueSatField;
class LuminanceBar;
class PlacementFollower;

// The colour dialog window in the style of the classic system colour dialog: 48 basic colours and
// 16 custom slots, and, expanded, an editor with a hue/saturation field, a luminance bar, the
// colour, spin boxes for hue, saturation, luminance, red, green and blue, and "Add to Custom
// Colors". All state lives in a ColorDialogState; the widgets show it and feed it.
class ColorDialogWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ColorDialogWindow(const ColorDialogRequest& request, QWidget* parent = nullptr);
  ~ColorDialogWindow() override;

  // Where the window goes: centred across the monitor, one third of the free height down, by the
  // size of its whole frame, and placed so again whenever a window manager's frame arrives or
  // changes its size. Once the user has grown the window to its expanded form, it stays where it
  // is and moves only as far as it must to lie on the monitor it is on.
  void placeOnMonitor(const QRect& monitor);

  bool isExpanded() const;
  ColorDialogResult result() const;

 private:
  // The colour being defined, as it will be used and as the nearest solid colour.
  class ColorPreview;

  QWidget* makeBasicPane(bool canExpand, bool showHelp);
  QWidget* makeEditorPane();
  QSpinBox* addSpinBox(QGridLayout* grid, int row, int column, const QString& caption,
                       const QString& name, int maximum);
  void expand();
  // Where the frame goes by the rule of placeOnMonitor.
  std::optional<QPoint> placeFrame(const QRect& frame) const;
  void chooseBasic(int index);
  void chooseCustom(int index);
  void addToCustomColors();
  void showHelp();
  // Shows the state in every widget; the spin boxes' own signals are held meanwhile.
  void refresh();

  ColorDialogState m_state;
  QRect m_monitor;
  bool m_grown = false;
  PlacementFollower* m_placement;
  ColorGrid* m_basicGrid = nullptr;
  ColorGrid* m_customGrid = nullptr;
  QPushButton* m_defineButton = nullptr;
  QWidget* m_editor = nullptr;
  HueSatField* m_field = nullptr;
  LuminanceBar* m_lumBar = nullptr;
  ColorPreview* m_preview = nullptr;
  QSpinBox* m_hue = nullptr;
  QSpinBox* m_sat = nullptr;
  QSpinBox* m_lum = nullptr;
  QSpinBox* m_red = nullptr;
  QSpinBox* m_green = nullptr;
  QSpinBox* m_blue = nullptr;
};

}  // namespace tintora
