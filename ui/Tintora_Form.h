#pragma once

#include <QWidget>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "model/color_model.h"
#include "ui/controls/color_box.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/label_fit.h"
#include "ui/form_dependencies.h"
#include "ui/pick/picker.h"

namespace tintora {
class MaskEdit;
}  // namespace tintora

namespace Ui {
class TFormTintora;
}

// The one window: three notations of the current colour, the swatch, the label, the colour
// list and the picker. Every input path ends in SycnColorEdits.
class TFormTintora : public QWidget {
  Q_OBJECT

 public:
  explicit TFormTintora(tintora::FormDependencies dependencies = {}, QWidget* parent = nullptr);
  ~TFormTintora() override;

  // The current colour as the signed 32-bit value it stands for; never negative.
  std::int32_t CurrentColor() const { return static_cast<std::int32_t>(m_currentColor); }

  // Makes rgb (top byte dropped) the current colour and shows it in every control. Virtual so
  // that tests can see how often the handlers call it.
  virtual void SycnColorEdits(std::uint32_t rgb);

  bool Picking() const;

  // What a pick gives for the run: the screen's values (the default) or sRGB, converted through
  // the colour profile of the monitor under the pointer. Set from --pick-as and by the swatch's
  // menu; where the desktop picks, always the screen's values. Nothing of it is saved.
  tintora::PickAs pickAs() const;
  void setPickAs(tintora::PickAs mode);

  void editIntColorChange();
  void editIntColorKeyPress(char& key);
  void meditRGBColorChange();
  void meditHexColorChange();
  void btnColorPickerMouseDown();
  // Space or Enter on the Picker button: a pick without a drag, aimed with the arrow keys and ended
  // by the next click, Space or Enter; Escape ends it and gives back the colour it started from.
  void btnColorPickerKeyPick();
  void FormMouseMove();
  void FormMouseUp();
  void FormDeactivate();
  void PanelToolsDblClick();

  // The window's colour dialog component, kept for the whole run.
  const tintora::ColorDialog& colorDialog() const { return m_colorDialog; }
  void ColorBoxSelect();

  // The colour that the list's selection stands for, as a colour word with a zero top byte.
  tintora::ColorWord GetSelectedColor(const tintora::ColorBox* box) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void ApplicationException(QObject* sender, const std::exception& error);
  void connectHandlers();
  // The colour a drag carries, taken as a copy over any control of the window; nothing, and the
  // drag refused, for anything else.
  std::optional<tintora::ColorWord> acceptColorDrag(QDropEvent* event);
  // The web and hex fields' shared change handler; the notation tells them apart.
  void maskedColorChange(tintora::MaskEdit* field, const tintora::MaskedNotation& notation);
  // A pick given up: what the window showed before it, back in every control.
  void restoreShown(const tintora::Picker::Shown& before);
  // Ctrl+D: the strip's double-click, from wherever the focus is.
  void colorDialogKeyPressed();
  // Ctrl+Shift+C from wherever the focus is, and the menu keys on Picker and the closed list: the
  // swatch's menu at the swatch.
  void copyMenuKeyPressed();
  // Whether a key of the whole window may act now: not while a pick holds the pointer or a menu
  // is open; the open list is closed first, as Escape closes it.
  bool readyForWindowKey();
  // The colour list's custom entry's dialog: the basic form on the custom colour.
  std::optional<tintora::ColorWord> runCustomColorDialog(tintora::ColorWord custom);

  std::unique_ptr<Ui::TFormTintora> m_ui;
  tintora::FormDependencies m_dependencies;
  tintora::ColorWord m_currentColor = 0;
  tintora::ColorDialog m_colorDialog;
  // The one way of picking that this session has, and the state of the pick under way.
  std::unique_ptr<tintora::Picker> m_picker;
  // The colour's label, fitted to each new text.
  std::optional<tintora::LabelFit> m_colorLabelFit;
};
