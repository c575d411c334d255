#pragma once

#include <QWidget>
#include <cstdint>
#include <exception>
#include <memory>

#include "model/color_model.h"
#include "platform/screen_dc.h"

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

  // Makes rgb (top byte dropped) the current colour and shows it in every control.
  void SycnColorEdits(std::uint32_t rgb);

  void editIntColorChange();
  void editIntColorKeyPress(char& key);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void ApplicationException(QObject* sender, const std::exception& error);
  void ConnectHandlers();

  std::unique_ptr<Ui::TFormTintora> m_ui;
  tintora::ScreenDCOpener m_openScreen;
  std::int32_t m_currentColor = 0;
  std::unique_ptr<tintora::ScreenDC> m_screenDC;
  bool m_picking = false;
};
