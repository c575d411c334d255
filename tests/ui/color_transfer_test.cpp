// Colours that travel: the swatch's drag and its "Copy as" menu, and drops onto the window.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <cstring>
#include <functional>

#include "model/color_model.h"
#include "platform/system_colors.h"
#include "tests/support/color_box_steps.h"
#include "tests/ui/form_fixture.h"
#include "ui/controls/color_box.h"
#include "ui/controls/color_transfer.h"

namespace tintora::test {
namespace {

constexpr ColorWord kStart = 0x563412;  // #123456

class ColorTransferTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    m_form->SycnColorEdits(kStart);
    m_form->syncs = 0;
    ColorDragStarter* starter = swatch()->findChild<ColorDragStarter*>();
    ASSERT_NE(starter, nullptr);
    QObject::connect(starter, &ColorDragStarter::dragStarting,
                     [this](ColorWord color) { m_dragged.push_back(color); });
  }

  // A press on the swatch's window and moves from it, as the pointer makes them.
  QPoint inSwatch(QPoint at) const { return swatch()->mapTo(m_form.get(), at); }
  void pressSwatch(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(m_form->windowHandle(), button, {}, inSwatch(at));
  }
  void moveOverSwatch(QPoint to) { QTest::mouseMove(m_form->windowHandle(), inSwatch(to)); }
  void releaseSwatch(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(m_form->windowHandle(), button, {}, inSwatch(at));
  }

  std::vector<ColorWord> m_dragged;
};

TEST_F(ColorTransferTest, TheSwatchDragsItsColourOnlyPastTheDragDistance) {
  const int distance = QApplication::startDragDistance();
  const QPoint from(20, 20);
  pressSwatch(from);
  moveOverSwatch(from + QPoint(distance, 0));
  moveOverSwatch(from + QPoint(0, distance));
  EXPECT_TRUE(m_dragged.empty());
  moveOverSwatch(from + QPoint(distance, 1));
  EXPECT_EQ(m_dragged, std::vector<ColorWord>{kStart});
  // One press, one drag: the moves that follow start no other.
  moveOverSwatch(from + QPoint(distance + 20, 20));
  releaseSwatch(from + QPoint(distance + 20, 20));
  EXPECT_EQ(m_dragged.size(), 1u);
  expectShows(kStart);
  EXPECT_EQ(m_form->syncs, 0);
  EXPECT_FALSE(m_form->Picking());
}

// A right press opens the menu instead, below.
TEST_F(ColorTransferTest, OnlyALeftPressHeldDownDrags) {
  const QPoint from(20, 20);
  const QPoint far = from + QPoint(40, 40);
  pressSwatch(from, Qt::MiddleButton);
  moveOverSwatch(far);
  releaseSwatch(far, Qt::MiddleButton);
  // Pressed and let go, then moved with no button.
  pressSwatch(from);
  releaseSwatch(from);
  moveOverSwatch(far);
  EXPECT_TRUE(m_dragged.empty());
  expectShows(kStart);
}

TEST_F(ColorTransferTest, TheDragCarriesQtsColourDataAndTheWebText) {
  const std::unique_ptr<QMimeData> data = ColorMimeData(WebValueToColor(0xFF8000));
  EXPECT_TRUE(data->hasColor());
  EXPECT_EQ(qvariant_cast<QColor>(data->colorData()), QColor(0xFF, 0x80, 0x00));
  EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-color")));
  EXPECT_EQ(data->text(), QStringLiteral("#FF8000"));
  EXPECT_EQ(DroppedColor(*data), WebValueToColor(0xFF8000));
}

// The menu runs its own loop: this finds it once shown, copies with each entry and closes it.
TEST_F(ColorTransferTest, TheSwatchsMenuCopiesEveryTextOfTheColour) {
  const std::vector<std::string> expected = {"#123456",
                                             "rgb(18, 52, 86)",
                                             "hsl(210, 65%, 20%)",
                                             "color(display-p3 0.1066 0.2009 0.327)",
                                             "oklch(31.92% 0.0725 251.17)",
                                             "0x563412",
                                             "5649426"};
  std::vector<std::string> shown, copied;
  bool enabled = true;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text() != QStringLiteral("Copy as") || action->menu() == nullptr) continue;
      enabled = enabled && menu->isEnabled() && action->isEnabled() && action->menu()->isEnabled();
      for (QAction* copy : action->menu()->actions()) {
        shown.push_back(copy->text().toStdString());
        enabled = enabled && copy->isEnabled();
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        copied.push_back(QGuiApplication::clipboard()->text().toStdString());
      }
    }
    menu->close();
  });
  // A right click on the disabled swatch, as the window system delivers it.
  QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, inSwatch(QPoint(30, 30)));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(copied, expected);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(m_form->syncs, 0);
  EXPECT_TRUE(m_dragged.empty());
}

// The menu that shows while `open` runs, read and closed as soon as it shows; nothing when none
// does.
struct ShownMenu {
  QWidget* parent = nullptr;
  QRect geometry;
  QStringList texts;
  QKeySequence copyAsKey;
};

ShownMenu MenuShownBy(const std::function<void()>& open) {
  ShownMenu shown;
  bool read = false;
  int looks = 0;
  std::function<void()> look = [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      shown.parent = menu->parentWidget();
      shown.geometry = menu->geometry();
      for (QAction* action : menu->actions()) {
        shown.texts << action->text();
        if (action->menu() != nullptr) shown.copyAsKey = action->shortcut();
      }
      menu->close();
    } else if (++looks < 20) {
      QTimer::singleShot(10, look);
      return;
    }
    read = true;
  };
  QTimer::singleShot(0, look);
  open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return read; }));
  return shown;
}

class CopyMenuKeyTest : public ColorTransferTest {
 protected:
  QWidget* focusOn(const char* name) {
    // A menu took the window's activation, and offscreen nothing hands it back.
    m_form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    QWidget* widget = control<QWidget>(name);
    widget->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(widget->hasFocus());
    return widget;
  }
  // The swatch's menu, at the swatch, naming the key that opens it.
  void expectSwatchMenu(const ShownMenu& menu) const {
    EXPECT_EQ(menu.parent, swatch());
    // "Copy as" first; the pick's choice below it has tests of its own.
    EXPECT_EQ(menu.texts.value(0), QStringLiteral("Copy as"));
    EXPECT_EQ(menu.copyAsKey, QKeySequence(kCopyMenuKey));
    // From the swatch's middle, on whichever side the screen has room for it.
    const QPoint middle = swatch()->mapToGlobal(swatch()->rect().center());
    EXPECT_TRUE(menu.geometry.adjusted(-1, -1, 1, 1).contains(middle))
        << menu.geometry.x() << "," << menu.geometry.y() << " " << middle.x() << "," << middle.y();
  }
  void pressOnWindow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWindow(), key, modifiers);
  }
};

// Ctrl+Shift+C opens the menu at the swatch from every control, whose own Ctrl+C or type-ahead it
// never reaches; the focus stays where it was.
TEST_F(CopyMenuKeyTest, CtrlShiftCOpensTheSwatchsMenuFromEveryControl) {
  for (const char* name :
       {"meditRGBColor", "editIntColor", "meditHexColor", "ColorBox", "btnColorPicker"}) {
    SCOPED_TRACE(name);
    QWidget* focused = focusOn(name);
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    expectSwatchMenu(
        MenuShownBy([this] { pressOnWindow(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }));
    EXPECT_EQ(m_form->focusWidget(), focused);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  }
  expectShows(kStart);
  EXPECT_EQ(m_form->syncs, 0);
}

// Picker and the closed list have no menu of their own: the Menu key (which the window system
// turns into a request for a menu) and Shift+F10 open the swatch's. In a field the Menu key
// opens the field's menu.
TEST_F(CopyMenuKeyTest, TheMenuKeysOnPickerAndTheListOpenTheSwatchsMenu) {
  const auto menuKey = [](QWidget* widget) {
    QContextMenuEvent request(QContextMenuEvent::Keyboard, widget->rect().center(),
                              widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &request);
  };
  for (const char* name : {"ColorBox", "btnColorPicker"}) {
    SCOPED_TRACE(name);
    QWidget* focused = focusOn(name);
    expectSwatchMenu(MenuShownBy([&] { menuKey(focused); }));
    focusOn(name);
    expectSwatchMenu(MenuShownBy([this] { pressOnWindow(Qt::Key_F10, Qt::ShiftModifier); }));
    EXPECT_EQ(m_form->focusWidget(), focused);
  }
  for (const char* name : {"meditRGBColor", "editIntColor"}) {
    SCOPED_TRACE(name);
    QWidget* field = focusOn(name);
    const ShownMenu menu = MenuShownBy([&] { menuKey(field); });
    EXPECT_EQ(menu.parent == nullptr ? nullptr : menu.parent->window(), m_form.get());
    EXPECT_NE(menu.parent, swatch());
    EXPECT_GT(menu.texts.size(), 1);
  }
  // F10 alone, and other menu-like keys, open nothing.
  focusOn("btnColorPicker");
  EXPECT_EQ(MenuShownBy([this] { pressOnWindow(Qt::Key_F10, Qt::NoModifier); }).parent, nullptr);
  EXPECT_EQ(MenuShownBy([this] { pressOnWindow(Qt::Key_F10, Qt::ControlModifier); }).parent,
            nullptr);
  EXPECT_EQ(m_form->syncs, 0);
}

// In the open list the key closes the list as Escape does, on the entry the keys moved to, and
// opens the menu; while a pick holds the pointer it opens nothing.
TEST_F(CopyMenuKeyTest, CtrlShiftCClosesTheOpenListFirstAndWaitsForAPick) {
  auto* list = control<ColorBox>("ColorBox");
  focusOn("ColorBox");
  list->showPopup();
  ASSERT_TRUE(list->view()->isVisible());
  QTest::keyClick(list->view(), Qt::Key_Down);
  const QString entry = list->currentText();
  expectSwatchMenu(
      MenuShownBy([this] { pressOnWindow(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }));
  EXPECT_FALSE(list->view()->isVisible());
  EXPECT_EQ(list->currentText(), entry);

  focusOn("btnColorPicker");
  QTest::keyClick(control<QWidget>("btnColorPicker"), Qt::Key_Space);
  ASSERT_TRUE(m_form->Picking());
  EXPECT_EQ(MenuShownBy([this] {
              QTest::keyClick(m_form->windowHandle(), Qt::Key_C,
                              Qt::ControlModifier | Qt::ShiftModifier);
            }).parent,
            nullptr);
  EXPECT_TRUE(m_form->Picking());
  QTest::keyClick(m_form->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(m_form->Picking());
}

// Qt gives a drag to the innermost widget under the pointer that accepts drops, or to its nearest
// parent that does (QWidgetWindow's rule). Offscreen no drag runs, so this follows that rule.
QWidget* DropTarget(QWidget* window, QPoint at) {
  QWidget* widget = window->childAt(at);
  if (widget == nullptr) widget = window;
  while (!widget->acceptDrops() && !widget->isWindow()) widget = widget->parentWidget();
  return widget->acceptDrops() ? widget : nullptr;
}

struct DropOutcome {
  QWidget* target = nullptr;
  bool entered = false;
  bool dropped = false;
  Qt::DropAction action = Qt::IgnoreAction;
};

// A drag entering the window over the middle of `over`, moving there and dropping.
DropOutcome DragAndDrop(QWidget* over, const QMimeData& data,
                        Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
  QWidget* window = over->window();
  const QPoint at = over->mapTo(window, over->rect().center());
  DropOutcome outcome;
  outcome.target = DropTarget(window, at);
  if (outcome.target == nullptr) return outcome;
  const QPoint local = outcome.target->mapFrom(window, at);
  QDragEnterEvent enter(local, offered, &data, Qt::LeftButton, {});
  QApplication::sendEvent(outcome.target, &enter);
  outcome.entered = enter.isAccepted();
  if (!outcome.entered) return outcome;
  QDragMoveEvent move(local, offered, &data, Qt::LeftButton, {});
  move.setAccepted(true);
  QApplication::sendEvent(outcome.target, &move);
  QDropEvent drop(local, offered, &data, Qt::LeftButton, {});
  drop.setDropAction(move.dropAction());
  QApplication::sendEvent(outcome.target, &drop);
  outcome.dropped = drop.isAccepted();
  outcome.action = drop.dropAction();
  return outcome;
}

std::unique_ptr<QMimeData> TextData(const char* text) {
  auto data = std::make_unique<QMimeData>();
  data->setText(QString::fromLatin1(text));
  return data;
}

std::unique_ptr<QMimeData> ColorData(const QColor& color, const char* text = nullptr) {
  auto data = std::make_unique<QMimeData>();
  data->setColorData(color);
  if (text != nullptr) data->setText(QString::fromLatin1(text));
  return data;
}

// Qt's colour data in its 8-byte form: 16 bits each of red, green, blue and alpha, in this
// machine's byte order as Qt writes them.
QByteArray EightBytes(quint16 red, quint16 green, quint16 blue, quint16 alpha) {
  const std::array<quint16, 4> channels{red, green, blue, alpha};
  return QByteArray(reinterpret_cast<const char*>(channels.data()), sizeof channels);
}

std::unique_ptr<QMimeData> RawColorData(const QByteArray& bytes, const char* text = nullptr) {
  auto data = std::make_unique<QMimeData>();
  data->setData(QStringLiteral("application/x-color"), bytes);
  if (text != nullptr) data->setText(QString::fromLatin1(text));
  return data;
}

// Another program's drop as Qt hands it over: its 8-byte colour form already read as a QColor,
// any other bytes as they came (which colorData() would read as a colour's name).
class ForeignDrop : public QMimeData {
 public:
  ForeignDrop(QByteArray color, const char* text) : m_color(std::move(color)), m_text(text) {}

  QStringList formats() const override {
    QStringList formats{QStringLiteral("application/x-color")};
    if (m_text != nullptr) formats << QStringLiteral("text/plain");
    return formats;
  }
  bool hasFormat(const QString& format) const override { return formats().contains(format); }

 protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    if (format == QLatin1String("text/plain") && m_text != nullptr) {
      return QString::fromLatin1(m_text);
    }
    if (format != QLatin1String("application/x-color")) return {};
    if (m_color.size() != 8) return m_color;
    std::array<quint16, 4> channels{};
    std::memcpy(channels.data(), m_color.constData(), sizeof channels);
    return QColor::fromRgba64(channels[0], channels[1], channels[2], channels[3]);
  }

 private:
  QByteArray m_color;
  const char* m_text;
};

std::unique_ptr<QMimeData> Foreign(const QByteArray& color, const char* text = nullptr) {
  return std::make_unique<ForeignDrop>(color, text);
}

struct DropCase {
  const char* name;
  std::function<std::unique_ptr<QMimeData>()> data;
  std::optional<WebValue> web;  // the colour that the drop makes current, nothing if refused
};

const DropCase kDropCases[] = {
    {"Qt's colour data", [] { return ColorData(QColor(0xFF, 0x80, 0x00)); }, 0xFF8000},
    {"colour data over a text", [] { return ColorData(QColor(0x00, 0x80, 0xFF), "#FF8000"); },
     0x0080FF},
    {"invalid colour data, a text", [] { return ColorData(QColor(), "#FF8000"); }, 0xFF8000},
    {"wholly transparent colour data, a text",
     [] { return ColorData(QColor(0x00, 0x80, 0xFF, 0), "#FF8000"); }, 0xFF8000},
    {"Qt's 8 bytes", [] { return RawColorData(EightBytes(0xFFFF, 0x8080, 0, 0xFFFF)); }, 0xFF8000},
    {"Qt's 8 bytes, half transparent, over a text",
     [] { return RawColorData(EightBytes(0xFFFF, 0x8080, 0, 0x8000), "#0080FF"); }, 0xFF8000},
    {"Qt's 8 bytes with alpha 0, a text",
     [] { return RawColorData(EightBytes(0xFFFF, 0x8080, 0, 0), "#0080FF"); }, 0x0080FF},
    {"Qt's 8 bytes with alpha 0 alone",
     [] { return RawColorData(EightBytes(0xFFFF, 0x8080, 0, 0)); }, std::nullopt},
    {"a colour's name as colour data, a text", [] { return RawColorData("#00FF00", "#FF8000"); },
     0xFF8000},
    {"transparent as colour data alone", [] { return RawColorData("transparent"); }, std::nullopt},
    {"7 bytes of colour data, a text",
     [] { return RawColorData(EightBytes(0xFFFF, 0, 0, 0xFFFF).left(7), "#FF8000"); }, 0xFF8000},
    {"another program's 8 bytes", [] { return Foreign(EightBytes(0, 0x8080, 0xFFFF, 0xFFFF)); },
     0x0080FF},
    {"another program's 8 bytes with alpha 0, a text",
     [] { return Foreign(EightBytes(0, 0x8080, 0xFFFF, 0), "#FF8000"); }, 0xFF8000},
    {"another program's colour name, a text", [] { return Foreign("#00FF00", "#FF8000"); },
     0xFF8000},
    {"another program's colour name alone", [] { return Foreign("#00FF00"); }, std::nullopt},
    {"web text", [] { return TextData("#FF8000"); }, 0xFF8000},
    {"web text in lower case", [] { return TextData("#ff8000"); }, 0xFF8000},
    {"hex text", [] { return TextData("0x0080FF"); }, 0xFF8000},
    {"decimal text", [] { return TextData("33023"); }, 0xFF8000},
    {"decimal text beyond white", [] { return TextData("99999999"); }, 0xFFFFFF},
    {"the colour already shown", [] { return TextData("#123456"); }, 0x123456},
    {"rgb()", [] { return TextData("rgb(255, 128, 0)"); }, std::nullopt},
    {"a colour's name", [] { return TextData("orange"); }, std::nullopt},
    {"web text too short", [] { return TextData("#FF80"); }, std::nullopt},
    {"web text with a letter beyond F", [] { return TextData("#FG8000"); }, std::nullopt},
    {"nothing but a URL",
     [] {
       auto data = std::make_unique<QMimeData>();
       data->setUrls({QUrl(QStringLiteral("file:///tmp/x"))});
       return data;
     },
     std::nullopt},
};

// Over every control of the window, the fields included: none takes a drop of its own.
TEST_F(ColorTransferTest, ADropAnywhereMakesItsColourCurrentOrChangesNothing) {
  for (const DropCase& drop : kDropCases) {
    for (QWidget* over : m_form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (over->isWindow()) continue;  // the loupe: a window of its own, not a control
      SCOPED_TRACE(std::string(drop.name) + " over " + over->objectName().toStdString());
      m_form->SycnColorEdits(kStart);
      m_form->syncs = 0;
      const std::unique_ptr<QMimeData> data = drop.data();
      const DropOutcome outcome = DragAndDrop(over, *data);
      EXPECT_EQ(outcome.target, m_form.get());
      if (drop.web) {
        EXPECT_TRUE(outcome.dropped);
        // Copied, never moved: the source keeps what it lent.
        EXPECT_EQ(outcome.action, Qt::CopyAction);
        EXPECT_EQ(m_form->syncs, 1);
        expectShows(WebValueToColor(*drop.web));
      } else {
        EXPECT_FALSE(outcome.entered);
        EXPECT_FALSE(outcome.dropped);
        EXPECT_EQ(m_form->syncs, 0);
        expectShows(kStart);
      }
    }
  }
}

TEST_F(ColorTransferTest, ADropOverTheFieldBeingEditedShowsThereToo) {
  for (QWidget* field : {static_cast<QWidget*>(decimalField()), static_cast<QWidget*>(hexField()),
                         static_cast<QWidget*>(webField())}) {
    SCOPED_TRACE(field->objectName().toStdString());
    m_form->SycnColorEdits(kStart);
    field->setFocus(Qt::MouseFocusReason);
    const DropOutcome outcome = DragAndDrop(field, *TextData("#FF8000"));
    EXPECT_TRUE(outcome.dropped);
    expectShows(WebValueToColor(0xFF8000));
    EXPECT_TRUE(field->hasFocus());
  }
}

TEST_F(ColorTransferTest, ASourceThatOnlyMovesIsRefused) {
  const DropOutcome outcome = DragAndDrop(swatch(), *TextData("#FF8000"), Qt::MoveAction);
  EXPECT_FALSE(outcome.dropped);
  expectShows(kStart);
}

// Rows of the list; Button Face is system colour 15.
constexpr int kRed = 10, kWhite = 16, kButtonFace = 25;

class ColorRowDragTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    m_form->SycnColorEdits(kStart);  // into the custom entry
    m_form->syncs = 0;
    ColorDragStarter* starter = list()->findChild<ColorDragStarter*>();
    ASSERT_NE(starter, nullptr);
    QObject::connect(starter, &ColorDragStarter::dragStarting,
                     [this](ColorWord color) { m_dragged.push_back(color); });
    QObject::connect(list(), &ColorBox::OnSelect, [this] { ++m_selects; });
  }

  ColorBox* list() const { return control<ColorBox>("ColorBox"); }
  QWidget* rows() const { return list()->view()->viewport(); }
  QWidget* openList() const { return list()->view()->window(); }

  // The list opened and the row in sight, the pointer on it; where the row is.
  QPoint openAtRow(int row) {
    OpenWithMouse(list());
    const QModelIndex index = list()->model()->index(row, 0);
    list()->view()->scrollTo(index);
    const QPoint at = list()->view()->visualRect(index).center();
    QTest::mouseMove(rows(), at - QPoint(20, 0));
    QTest::mouseMove(rows(), at);
    return at;
  }
  // A point of the rows' widget beside the open list, to its right.
  QPoint besideList(QPoint at) const {
    return rows()->mapFrom(openList(), QPoint(openList()->width() + 30, 0)) + QPoint(0, at.y());
  }

  std::vector<ColorWord> m_dragged;
  int m_selects = 0;
};

TEST_F(ColorRowDragTest, ARowDraggedOutOfTheOpenListCarriesItsColourAndChangesNothing) {
  const std::pair<int, ColorWord> cases[] = {
      {kCustomEntry, kStart}, {kRed, 0x0000FF}, {kWhite, 0xFFFFFF}, {kButtonFace, GetSysColor(15)}};
  for (const auto& [row, color] : cases) {
    SCOPED_TRACE(row);
    m_dragged.clear();
    const QPoint at = openAtRow(row);
    QTest::mousePress(rows(), Qt::LeftButton, {}, at);
    QTest::mouseMove(rows(), besideList(at));
    EXPECT_EQ(m_dragged, std::vector<ColorWord>{color});
    EXPECT_FALSE(openList()->isVisible());
    // The drag took the release; the list is as it was.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    EXPECT_EQ(list()->currentIndex(), kCustomEntry);
    EXPECT_EQ(m_selects, 0);
    EXPECT_EQ(m_form->syncs, 0);
    expectShows(kStart);
  }
}

// A press on a row and a move to another inside the list still only browse: the release picks.
TEST_F(ColorRowDragTest, InsideTheOpenListAPressAndAMoveStillPickWhereReleased) {
  const QPoint at = openAtRow(kRed);
  const QPoint twoRowsUp = at - QPoint(0, 2 * ColorBox::kItemHeight);
  QTest::mousePress(rows(), Qt::LeftButton, {}, at);
  QTest::mouseMove(rows(), at - QPoint(0, ColorBox::kItemHeight));
  QTest::mouseMove(rows(), twoRowsUp);
  QTest::mouseRelease(rows(), Qt::LeftButton, {}, twoRowsUp);
  EXPECT_TRUE(m_dragged.empty());
  EXPECT_FALSE(openList()->isVisible());
  EXPECT_EQ(list()->currentIndex(), kRed - 2);
  EXPECT_EQ(m_selects, 1);
  expectShows(0x808080);  // Gray, two rows above Red
}

}  // namespace
}  // namespace tintora::test
