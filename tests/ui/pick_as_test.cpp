// What a pick gives: the screen's value, or in sRGB mode its conversion through the profile of
// the monitor under the pointer, for every kind of pick; the loupe's two readouts; the swatch
// menu's choice and the Picker's tooltip. Profiles from Debian's colord-data.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "tests/support/fake_screen_dc.h"
#include "tests/support/icc_files.h"
#include "tests/support/unanswered_picker.h"
#include "tests/ui/form_fixture.h"
#include "ui/pick/loupe.h"

namespace tintora {

std::ostream& operator<<(std::ostream& out, const LoupeLine& line) {
  out << "{label " << static_cast<int>(line.label);
  if (line.color) out << ", " << WebText(*line.color);
  return out << '}';
}

namespace test {
namespace {

using Label = LoupeLine::Label;

std::shared_ptr<const DisplayProfile> ProfileFile(const std::string& name) {
  auto profile = OpenDisplayProfile(ReadIccFile(kColordFolder + name)).profile;
  EXPECT_NE(profile, nullptr) << name << " (Debian package colord-data)";
  return profile;
}

// Red as the screen holds it: through a profile that swaps red and green it stands for green.
constexpr ColorWord kRed = 0x0000FF;

// Three monitors side by side, 640 pixels wide: one publishes a profile that swaps red and green,
// one none, one a profile that is refused.
class PickAsTest : public FormFixture {
 protected:
  static constexpr ScreenPoint kOnSwapped{100, 100};
  static constexpr ScreenPoint kOnNone{700, 100};
  static constexpr ScreenPoint kOnRefused{1300, 100};

  void SetUp() override {
    m_swapped = ProfileFile("SwappedRedAndGreen.icc");
    ASSERT_NE(m_swapped, nullptr);
    m_screen = FakeScreen::create();
    m_screen->setDisplaySize(ScreenSize{1920, 1024});
    m_screen->setPixelFunction([](int, int) { return kRed; });
    m_screen->setProfileFunction([this](ScreenPoint point) -> MonitorProfile {
      if (point.x < 640) return {m_swapped, std::nullopt};
      if (point.x < 1280) return {};
      return {nullptr, ProfileRefusal::kNotRgbDisplay};
    });
    m_screen->setMoveHandler(
        [this](ScreenPoint to) { QTest::mouseMove(m_form.get(), QPoint(to.x % 300, to.y % 150)); });
    m_dependencies.openScreen = [this] { return ScreenAccess(m_screen->open()); };
    configure(m_dependencies);
    FormFixture::SetUp();
    QTest::mouseMove(m_form.get(), QPoint(299, 149));
  }
  virtual void configure(FormDependencies&) {}

  QPushButton* picker() const { return control<QPushButton>("btnColorPicker"); }
  Loupe* loupe() const { return m_form->findChild<Loupe*>(); }
  ColorWord swappedRed() const { return m_swapped->toSrgb(kRed).color; }

  // A drag from the Picker to point, left held there.
  void dragTo(ScreenPoint point) {
    QTest::mousePress(picker(), Qt::LeftButton, {}, QPoint(5, 5));
    m_screen->setCursor(point);
    QTest::mouseMove(m_form.get(), QPoint(point.x % 300, point.y % 150));
  }
  void release() { QTest::mouseRelease(m_form.get(), Qt::LeftButton, {}, QPoint(290, 160)); }

  // The loupe's lines once it has caught up with the latest pick.
  std::vector<LoupeLine> loupeLines(ScreenPoint at) const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return loupe()->shownArea().center == at; }, 1000));
    return loupe()->shownLines();
  }

  std::shared_ptr<FakeScreen> m_screen;
  std::shared_ptr<const DisplayProfile> m_swapped;
};

TEST_F(PickAsTest, ScreenValuesByDefaultWithBothValuesInTheLoupe) {
  EXPECT_EQ(m_form->pickAs(), PickAs::kScreen);
  dragTo(kOnSwapped);
  expectShows(kRed);
  EXPECT_EQ(loupeLines(kOnSwapped),
            (std::vector<LoupeLine>{{Label::kScreen, kRed}, {Label::kSrgb, swappedRed()}}));
  // Where no profile is known the loupe shows the picked colour alone, as it always has.
  m_screen->setCursor(kOnNone);
  QTest::mouseMove(m_form.get(), QPoint(10, 10));
  expectShows(kRed);
  EXPECT_EQ(loupeLines(kOnNone), std::vector<LoupeLine>{});
  release();
}

class SrgbPickTest : public PickAsTest {
  void configure(FormDependencies& dependencies) override { dependencies.pickAs = PickAs::kSrgb; }
};

TEST_F(SrgbPickTest, ADragPicksTheConvertedColourOfTheMonitorUnderThePointer) {
  EXPECT_EQ(m_form->pickAs(), PickAs::kSrgb);
  ASSERT_EQ(swappedRed() & 0x00FF00, 0x00FF00u) << "red should stand for green";
  dragTo(kOnSwapped);
  expectShows(swappedRed());
  EXPECT_EQ(loupeLines(kOnSwapped),
            (std::vector<LoupeLine>{{Label::kSrgb, swappedRed()}, {Label::kScreen, kRed}}));
  // A monitor without a profile is taken as sRGB, and the loupe says why nothing changed.
  m_screen->setCursor(kOnNone);
  QTest::mouseMove(m_form.get(), QPoint(10, 10));
  expectShows(kRed);
  EXPECT_EQ(loupeLines(kOnNone),
            (std::vector<LoupeLine>{{Label::kScreen, kRed}, {Label::kNoProfile, std::nullopt}}));
  m_screen->setCursor(kOnRefused);
  QTest::mouseMove(m_form.get(), QPoint(20, 10));
  expectShows(kRed);
  EXPECT_EQ(
      loupeLines(kOnRefused),
      (std::vector<LoupeLine>{{Label::kScreen, kRed}, {Label::kUnusableProfile, std::nullopt}}));
  release();
  expectShows(kRed);
}

TEST_F(SrgbPickTest, AKeyboardPickConvertsEachStep) {
  m_screen->setCursor(ScreenPoint{kOnNone.x, 100});
  picker()->setFocus();
  QTest::keyClick(picker(), Qt::Key_Space);
  ASSERT_TRUE(m_form->Picking());
  // Ten steps left, onto the monitor with the profile.
  m_screen->setCursor(ScreenPoint{645, 100});
  QTest::keyClick(m_form.get(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(m_screen->warps().back(), (ScreenPoint{635, 100}));
  expectShows(swappedRed());
  QTest::keyClick(m_form.get(), Qt::Key_Return);
  EXPECT_FALSE(m_form->Picking());
  expectShows(swappedRed());
}

// A pixel that cannot be read stays white: there is nothing to convert.
TEST_F(SrgbPickTest, AnUnreadPixelIsNotConverted) {
  m_screen->setPixelFunction([](int, int) { return ScreenDC::kReadFailed; });
  dragTo(kOnSwapped);
  expectShows(0xFFFFFF);
  EXPECT_EQ(loupeLines(kOnSwapped), std::vector<LoupeLine>{});
  release();
}

class PickWithoutLoupeTest : public PickAsTest {
  void configure(FormDependencies& dependencies) override { dependencies.loupe = false; }
};

// Without the loupe, screen values need no profile; sRGB picks look it up after the pixel.
TEST_F(PickWithoutLoupeTest, OnlySrgbPicksAskForTheProfile) {
  dragTo(kOnSwapped);
  expectShows(kRed);
  EXPECT_TRUE(m_screen->profileReads().empty());
  release();
  m_form->setPickAs(PickAs::kSrgb);
  dragTo(kOnSwapped);
  expectShows(swappedRed());
  EXPECT_EQ(m_screen->profileReads(), std::vector<ScreenPoint>{kOnSwapped});
  release();
}

// A wide-gamut monitor's red lies outside sRGB: the loupe marks the clipped value.
TEST_F(PickAsTest, TheLoupeMarksAValueOutsideSrgb) {
  const auto wide = ProfileFile("WideGamutRGB.icc");
  ASSERT_NE(wide, nullptr);
  m_screen->setProfileFunction([&](ScreenPoint) { return MonitorProfile{wide, std::nullopt}; });
  dragTo(kOnSwapped);
  const auto lines = loupeLines(kOnSwapped);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], (LoupeLine{Label::kOutsideSrgb, wide->toSrgb(kRed).color}));
  release();
}

// --- The swatch's menu.

struct MenuEntry {
  QString text;
  bool checked = false;
  bool enabled = false;
  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

std::ostream& operator<<(std::ostream& out, const MenuEntry& entry) {
  return out << '"' << entry.text.toStdString() << '"' << (entry.checked ? " checked" : "")
             << (entry.enabled ? "" : " disabled");
}

// The pick entries of the swatch's menu, opened with the pointer at point; then chooses the one
// whose text starts with choose, if any.
std::vector<MenuEntry> PickEntries(FakeScreen& screen, TFormTintora& form, ScreenPoint point,
                                   const QString& choose = {}) {
  screen.setCursor(point);
  std::vector<MenuEntry> entries;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (!action->isCheckable()) continue;
      entries.push_back({action->text(), action->isChecked(), action->isEnabled()});
      if (!choose.isEmpty() && action->text().startsWith(choose)) chosen = action;
    }
    menu->close();
    if (chosen != nullptr) chosen->trigger();
  });
  auto* swatch = form.findChild<QWidget*>(QStringLiteral("ShowColorPan"));
  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                    swatch->mapTo(&form, swatch->rect().center()));
  return entries;
}

QString PickerTip(TFormTintora& form) {
  return form.findChild<QPushButton*>(QStringLiteral("btnColorPicker"))->toolTip();
}

TEST_F(PickAsTest, TheSwatchsMenuNamesTheProfileAndChoosesTheMode) {
  const QString hint = QStringLiteral("Click here and Drag your mouse to pick pixel color...\n");
  EXPECT_EQ(PickerTip(*m_form), hint + "Picks give screen values, as the screen holds them.");
  EXPECT_EQ(PickEntries(*m_screen, *m_form, kOnSwapped, QStringLiteral("Pick sRGB")),
            (std::vector<MenuEntry>{{"Pick screen values", true, true},
                                    {"Pick sRGB, through “Swapped Red and Green”", false, true}}));
  EXPECT_EQ(m_form->pickAs(), PickAs::kSrgb);
  EXPECT_EQ(PickerTip(*m_form), hint +
                                    "Picks give sRGB, converted through the colour profile of "
                                    "the monitor under the pointer.");
  EXPECT_EQ(
      PickEntries(*m_screen, *m_form, kOnNone),
      (std::vector<MenuEntry>{{"Pick screen values", false, true},
                              {"Pick sRGB (this monitor has no colour profile)", true, true}}));
  EXPECT_EQ(PickEntries(*m_screen, *m_form, kOnRefused, QStringLiteral("Pick screen")),
            (std::vector<MenuEntry>{
                {"Pick screen values", false, true},
                {"Pick sRGB (the profile is not an RGB display profile)", true, true}}));
  EXPECT_EQ(m_form->pickAs(), PickAs::kScreen);
  // The choice holds for the picks that follow.
  dragTo(kOnSwapped);
  expectShows(kRed);
  release();
}

// Where the desktop picks, it gives the colour itself: the choice is shown, and cannot be made.
class PortalPickAsTest : public FormFixture {
 protected:
  void SetUp() override {
    m_dependencies.openScreen = [] { return ScreenAccess(std::make_unique<UnansweredPicker>()); };
    m_dependencies.pickAs = PickAs::kSrgb;
    FormFixture::SetUp();
  }
};

TEST_F(PortalPickAsTest, TheChoiceIsUnavailableWithItsReason) {
  EXPECT_EQ(m_form->pickAs(), PickAs::kScreen);
  auto screen = FakeScreen::create();
  EXPECT_EQ(PickEntries(*screen, *m_form, {10, 10}, QStringLiteral("Pick sRGB")),
            (std::vector<MenuEntry>{
                {"Pick screen values", true, false},
                {"Pick sRGB (the desktop's picker gives the colour itself)", false, false}}));
  m_form->setPickAs(PickAs::kSrgb);
  EXPECT_EQ(m_form->pickAs(), PickAs::kScreen);
  EXPECT_TRUE(PickerTip(*m_form).contains(QLatin1String("desktop's own picker")));
}

}  // namespace
}  // namespace test
}  // namespace tintora
