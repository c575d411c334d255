#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include <memory>

#include "ui/Tintora_Form.h"
#include "ui/application.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/mask_edit.h"
#include "ui/controls/plain_edit.h"

namespace tintora::test {

// The window, counting the calls of its update routine.
class CountingForm : public TFormTintora {
 public:
  using TFormTintora::TFormTintora;
  void SycnColorEdits(std::uint32_t rgb) override {
    ++syncs;
    TFormTintora::SycnColorEdits(rgb);
  }
  int syncs = 0;
};

// A shown, active main window and its controls, found by name as the layout names them.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // QTest remembers held buttons across cases: a press or a widget's double click that the last
    // case left unreleased would ride along with every event sent to a window here.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    m_form = std::make_unique<CountingForm>(m_dependencies);
    m_form->show();
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
  }
  void TearDown() override { m_form.reset(); }

  template <typename T>
  T* control(const char* name) const {
    T* widget = m_form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  PlainEdit* decimalField() const { return control<PlainEdit>("editIntColor"); }
  MaskEdit* hexField() const { return control<MaskEdit>("meditHexColor"); }
  MaskEdit* webField() const { return control<MaskEdit>("meditRGBColor"); }
  ColorSwatch* swatch() const { return control<ColorSwatch>("ShowColorPan"); }
  QString label() const { return control<QWidget>("LalColor")->property("text").toString(); }

  // Every control shows the one colour, and the label follows the decimal field.
  void expectShows(ColorWord color) const {
    EXPECT_EQ(m_form->CurrentColor(), static_cast<std::int32_t>(color));
    EXPECT_EQ(decimalField()->text().toStdString(), DecimalText(color));
    EXPECT_EQ(hexField()->displayText().toStdString(), HexText(color));
    EXPECT_EQ(webField()->displayText().toStdString(), WebText(color));
    EXPECT_EQ(swatch()->color(), color);
    EXPECT_EQ(label().toStdString(), "Color = " + DecimalText(color));
  }

  FormDependencies m_dependencies;
  std::unique_ptr<CountingForm> m_form;
};

}  // namespace tintora::test
