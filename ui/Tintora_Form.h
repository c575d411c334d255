#pragma once

#include <QWidget>
#include <cstdint>
#include <exception>
#include <memory>

#include "model/color_model.h"
#include "platform/grab_watch.h"
#include "platform/screen_dc.h"

namespace tintora {
class MaskEdit;
}

namespace Ui {
class TFormTintora;
}

// The one window: three notations of the current colour, the swatch, the label, the colour
// list and the picker. Every input path ends in SycnColorEdits.
class TFormTintora : public QWidget {
  Q_OBJECT

 public:
  explicit TFormTintora(tintora::ScreenDCOpener openScreen = tintora::OpenDisplayDC,
                        QWidget* parent = nullptr);
  ~TFormTintora() override;

  std::int32_t CurrentColor() const { return m_currentColor; }

  // Makes rgb (top byte dropped) the current colour and shows it in every control. Virtual so
  // that tests can see how often the handlers call it.
  virtual void SycnColorEdits(std::uint32_t rgb);

  bool Picking() const { return m_picking; }

  void editIntColorChange();
  void editIntColorKeyPress(char& key);
  void meditRGBColorChange();
  void meditHexColorChange();
  void btnColorPickerMouseDown();
  void FormMouseMove();
  void FormMouseUp();
  void FormDeactivate();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void ApplicationException(QObject* sender, const std::exception& error);
  void ConnectHandlers();
  // The web and hex fields' shared change handler; the notation tells them apart.
  void MaskedColorChange(tintora::MaskEdit* field, const tintora::MaskedNotation& notation);
  void EndPicking();
  void GrabEnded(std::uintptr_t nativeWindow);

  std::unique_ptr<Ui::TFormTintora> m_ui;
  tintora::ScreenDCOpener m_openScreen;
  std::int32_t m_currentColor = 0;
  std::unique_ptr<tintora::ScreenDC> m_screenDC;
  bool m_picking = false;
  std::unique_ptr<tintora::GrabWatch> m_grabWatch;
};
