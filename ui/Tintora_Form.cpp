#include "ui/Tintora_Form.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <functional>
#include <optional>

#include "model/placement.h"
#include "platform/system_colors.h"
#include "ui/application.h"
#include "ui/controls/color_box.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/color_transfer.h"
#include "ui/engines/edit_error.h"
#include "ui/controls/panel.h"
#include "ui/controls/picker_button.h"
#include "ui/keep_on_screen.h"
#include "ui/pick/pick_session.h"
#include "ui_Tintora_Form.h"

using namespace tintora;

namespace {
// Where the window's outer top-left corner stands on the screen, unless that puts part of the
// window off the screen.
constexpr QPoint kWindowPosition{451, 480};

// Where the desktop picks, a press only asks it to: there is no press and drag.
QString AskedPickToolTip() {
  return TFormTintora::tr(
      "Click here, then pick a pixel with the desktop's own picker (dragging does not pick on "
      "this desktop)");
}

// What a press on Picker tells the user where the desktop cannot pick.
QString UnavailablePickText(PickService::Answer::Reason reason) {
  switch (reason) {
    case PickService::Answer::Reason::kSilent:
      return TFormTintora::tr(
          "Picking a colour from the screen on Wayland needs the desktop portal "
          "(xdg-desktop-portal), and it did not answer");
    case PickService::Answer::Reason::kNoPortal:
      break;
  }
  return TFormTintora::tr(
      "Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) "
      "with a backend that can pick colours, and none is running");
}

// Qt gives a plain widget the role of a client area, a filler over AT-SPI; this one is the
// program's top-level window, a frame.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(TFormTintora::staticMetaObject.className())) return nullptr;
  auto* window = qobject_cast<QWidget*>(object);
  if (window == nullptr || !window->isWindow()) return nullptr;
  return new QAccessibleWidget(window, QAccessible::Window);
}

void InstallWindowAccessible() {
  static const bool installed = (QAccessible::installFactory(WindowAccessible), true);
  (void)installed;
}

// Labels size themselves to their text, growing to the right, whatever font stands in for the
// layout's.
void FitToText(QLabel* label) { label->resize(label->sizeHint().width(), label->height()); }

// The key that opens the strip's colour dialog from anywhere in the window.
constexpr QKeyCombination kColorDialogKey(Qt::ControlModifier, Qt::Key_D);

// The keys of the whole window act also while the colour list is open, whose popup is a window
// of its own; each handler checks what else may be open.
void AddWindowKey(QWidget* window, QKeyCombination key, std::function<void()> handler) {
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  shortcut->setContext(Qt::ApplicationShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, std::move(handler));
}

// The menu keys that ask a control without a menu of its own for the swatch's: the Menu key, as
// the window system turns it into a request, and Shift+F10, which it leaves a key.
bool IsMenuRequest(const QEvent& event) {
  if (event.type() == QEvent::ContextMenu) {
    return static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
  }
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// How far an arrow key moves the pointer during a keyboard pick, in device pixels: one, or ten
// with Shift. Nothing for any other key or with any other modifier.
std::optional<Point> PointerStepOfKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return std::nullopt;
  const int length = modifiers == Qt::ShiftModifier ? 10 : 1;
  switch (event.key()) {
    case Qt::Key_Left:
      return Point{-length, 0};
    case Qt::Key_Right:
      return Point{length, 0};
    case Qt::Key_Up:
      return Point{0, -length};
    case Qt::Key_Down:
      return Point{0, length};
    default:
      return std::nullopt;
  }
}
}  // namespace

TFormTintora::TFormTintora(FormDependencies dependencies, QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::TFormTintora>()),
      m_dependencies(std::move(dependencies)) {
  InstallWindowAccessible();
  m_ui->setupUi(this);
  // A fixed frame with a close box only: no minimise, no maximise, no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  move(kWindowPosition);
  KeepOnScreen(this);
  for (QLabel* caption : {m_ui->lblRGBColor, m_ui->LblIntColor, m_ui->lblHexColor}) {
    FitToText(caption);
  }
  m_colorLabelFit.emplace(*m_ui->LalColor);
  connectHandlers();
  // No control takes a drop of its own: every drop comes here.
  setAcceptDrops(true);
  FormCreate();
}

TFormTintora::~TFormTintora() {
  // The handler refers to this window; errors after it is gone go straight to the box.
  Application::instance()->setExceptionHandler({});
}

void TFormTintora::connectHandlers() {
  connect(m_ui->editIntColor, &PlainEdit::changed, this, &TFormTintora::editIntColorChange,
          Qt::DirectConnection);
  m_ui->editIntColor->setKeyFilter([this](char key) {
    editIntColorKeyPress(key);
    return key;
  });
  connect(m_ui->meditRGBColor, &MaskEdit::changed, this, &TFormTintora::meditRGBColorChange,
          Qt::DirectConnection);
  connect(m_ui->meditHexColor, &MaskEdit::changed, this, &TFormTintora::meditHexColorChange,
          Qt::DirectConnection);
  connect(m_ui->btnColorPicker, &PickerButton::mouseDown, this,
          &TFormTintora::btnColorPickerMouseDown, Qt::DirectConnection);
  connect(m_ui->btnColorPicker, &PickerButton::keyPick, this, &TFormTintora::btnColorPickerKeyPick,
          Qt::DirectConnection);
  connect(m_ui->PanelTools, &Panel::doubleClicked, this, &TFormTintora::PanelToolsDblClick,
          Qt::DirectConnection);
  AddWindowKey(this, kColorDialogKey, [this] { colorDialogKeyPressed(); });
  AddWindowKey(this, kCopyMenuKey, [this] { copyMenuKeyPressed(); });
  m_ui->btnColorPicker->installEventFilter(this);
  m_ui->ColorBox->installEventFilter(this);
  connect(m_ui->ColorBox, &ColorBox::OnSelect, this, &TFormTintora::ColorBoxSelect,
          Qt::DirectConnection);
  m_ui->ColorBox->setCustomColorDialogRunner(
      [this](ColorWord custom) { return runCustomColorDialog(custom); });
}

void TFormTintora::FormCreate() {
  Application::instance()->setExceptionHandler(
      [this](QObject* sender, const std::exception& error) {
        ApplicationException(sender, error);
      });
  m_pick = std::make_unique<PickSession>(*this, m_dependencies.openScreen(), m_dependencies.loupe);
  connect(m_pick.get(), &PickSession::settled, this, &TFormTintora::FormMouseMove);
  if (m_pick->asksDesktop()) m_ui->btnColorPicker->setToolTip(AskedPickToolTip());
  // Where the desktop picks, it gives the colour itself: there is nothing to convert.
  m_pickAs = m_pick->asksDesktop() ? PickAs::kScreen : m_dependencies.pickAs;
  showPickMode();
  m_ui->ShowColorPan->setPickChoice([this] { return pickChoice(); },
                                    [this](PickAs mode) { setPickAs(mode); });
}

void TFormTintora::FormClose() { m_pick->close(); }

bool TFormTintora::Picking() const { return m_pick->picking(); }

void TFormTintora::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TFormTintora::mouseMoveEvent(QMouseEvent* event) {
  FormMouseMove();
  QWidget::mouseMoveEvent(event);
}

void TFormTintora::mouseReleaseEvent(QMouseEvent* event) {
  if (m_pick->endsAtRelease() || IsPickButton(event->button())) FormMouseUp();
  QWidget::mouseReleaseEvent(event);
}

void TFormTintora::changeEvent(QEvent* event) {
  // A minimised window holds no grab, whatever Qt believes.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) m_pick->end();
  // Only the focus passing to another, non-modal window of this program deactivates the form;
  // other programs, dialogs and the error box do not.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this && !active->isModal()) FormDeactivate();
  }
  QWidget::changeEvent(event);
}

void TFormTintora::hideEvent(QHideEvent* event) {
  m_pick->end();
  QWidget::hideEvent(event);
}

void TFormTintora::dragEnterEvent(QDragEnterEvent* event) { acceptColorDrag(event); }

void TFormTintora::dragMoveEvent(QDragMoveEvent* event) { acceptColorDrag(event); }

void TFormTintora::dropEvent(QDropEvent* event) {
  if (const std::optional<ColorWord> color = acceptColorDrag(event)) SycnColorEdits(*color);
}

std::optional<ColorWord> TFormTintora::acceptColorDrag(QDropEvent* event) {
  // Copied, never moved: a text editor that lent the text must keep it.
  const std::optional<ColorWord> color =
      (event->possibleActions() & Qt::CopyAction) ? DroppedColor(*event->mimeData()) : std::nullopt;
  if (!color) {
    event->ignore();
    return std::nullopt;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  return color;
}

void TFormTintora::btnColorPickerMouseDown() { startPicking(); }

void TFormTintora::btnColorPickerKeyPick() {
  const ColorWord before = m_currentColor;
  const ColorBox::Choice listBefore = m_ui->ColorBox->choice();
  if (!startPicking()) return;
  m_pick->holdKeyboard();
  m_colorBeforeKeyboardPick = before;
  m_listBeforeKeyboardPick = listBefore;
  // As a press picks where it is, the key picks under the pointer at once, loupe and all.
  FormMouseMove();
}

bool TFormTintora::startPicking() {
  if (m_pick->asksDesktop()) {
    askForPick();
    return false;
  }
  if (!m_pick->start()) return false;
  // The button lost its own grab and never sees the release: it must not stay drawn pressed.
  m_ui->btnColorPicker->setDown(false);
  return true;
}

void TFormTintora::mousePressEvent(QMouseEvent* event) {
  // The click that ends a pick started from the keyboard, at its release.
  if (m_pick->byKeyboard()) {
    m_pick->endAtRelease();
    return;
  }
  QWidget::mousePressEvent(event);
}

void TFormTintora::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && cancelPickWait()) return;
  if (!m_pick->byKeyboard()) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (const auto step = PointerStepOfKey(*event)) {
    m_pick->stepPointer(step->x, step->y);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      m_pick->end();
      break;
    case Qt::Key_Escape:
      cancelKeyboardPick();
      break;
    default:
      break;  // nothing is typed anywhere while the pointer picks
  }
}

void TFormTintora::cancelKeyboardPick() {
  m_pick->end();
  SycnColorEdits(m_colorBeforeKeyboardPick);
  // The entry too, which the colour alone cannot tell: "Window Text" rather than "Black".
  m_ui->ColorBox->restoreChoice(m_listBeforeKeyboardPick);
}

void TFormTintora::FormMouseMove() {
  // Between the press and the release of the click that ends a keyboard pick, the pick stands.
  if (!m_pick->picking() || m_pick->endsAtRelease()) return;
  if (QWidget::mouseGrabber() != this) {
    // The grab went away without a release: the pick is over rather than left half alive.
    m_pick->end();
    return;
  }
  if (const auto color = m_pick->pickUnderPointer(m_currentColor, m_pickAs)) {
    SycnColorEdits(*color);
  }
}

void TFormTintora::setPickAs(PickAs mode) {
  if (m_pick->asksDesktop()) return;
  m_pickAs = mode;
  showPickMode();
}

void TFormTintora::showPickMode() {
  if (m_pick->asksDesktop()) return;
  // The layout's hint first, as the catalogues translate it, then what a pick gives.
  const QString hint = tr("Click here and Drag your mouse to pick pixel color...");
  m_ui->btnColorPicker->setToolTip(
      hint + QLatin1Char('\n') +
      (m_pickAs == PickAs::kSrgb
           ? tr("Picks give sRGB, converted through the colour profile of the monitor under the "
                "pointer.")
           : tr("Picks give screen values, as the screen holds them.")));
}

PickChoice TFormTintora::pickChoice() {
  PickChoice choice{m_pickAs, !m_pick->asksDesktop(), {}};
  if (m_pick->asksDesktop()) {
    choice.srgbText = tr("Pick sRGB (%1)").arg(tr("the desktop's picker gives the colour itself"));
    return choice;
  }
  const MonitorProfile monitor = m_pick->profileUnderPointer();
  if (monitor.profile) {
    const QString name = QString::fromStdString(monitor.profile->description());
    choice.srgbText = name.isEmpty() ? tr("Pick sRGB, through the monitor's colour profile")
                                     : tr("Pick sRGB, through “%1”").arg(name);
    return choice;
  }
  QString reason = tr("this monitor has no colour profile");
  if (monitor.refusal) {
    switch (*monitor.refusal) {
      case ProfileRefusal::kNotRgbDisplay:
        reason = tr("the profile is not an RGB display profile");
        break;
      case ProfileRefusal::kUnreadable:
        reason = tr("the profile cannot be read");
        break;
      case ProfileRefusal::kTruncated:
        reason = tr("the profile is cut short");
        break;
      case ProfileRefusal::kTooLarge:
        reason = tr("the profile is larger than 16 MiB");
        break;
    }
  }
  choice.srgbText = tr("Pick sRGB (%1)").arg(reason);
  return choice;
}

void TFormTintora::FormMouseUp() { m_pick->end(); }

void TFormTintora::FormDeactivate() { m_pick->end(); }

void TFormTintora::PanelToolsDblClick() {
  m_colorDialog.Color = m_currentColor;
  m_colorDialog.Options = cdFullOpen | cdAnyColor;
  // Every OK counts, also one that keeps the colour.
  if (m_colorDialog.Execute(m_dependencies.runColorDialog)) SycnColorEdits(m_colorDialog.Color);
}

void TFormTintora::colorDialogKeyPressed() {
  if (readyForWindowKey()) PanelToolsDblClick();
}

void TFormTintora::copyMenuKeyPressed() {
  if (readyForWindowKey()) m_ui->ShowColorPan->showCopyMenu();
}

bool TFormTintora::readyForWindowKey() {
  // A pick holds the pointer, so the strip's double-click cannot reach the window then either.
  if (m_pick->picking()) return false;
  QWidget* popup = QApplication::activePopupWidget();
  if (popup == nullptr) return true;
  // A menu keeps its keys; the open list is left as Escape leaves it, with the entry the keys
  // moved to.
  if (popup != m_ui->ColorBox->view()->window()) return false;
  m_ui->ColorBox->hidePopup();
  return true;
}

bool TFormTintora::eventFilter(QObject* watched, QEvent* event) {
  // Picker and the list have no menu of their own: the menu keys there open the swatch's.
  if (IsMenuRequest(*event) && !m_pick->picking()) {
    event->accept();
    copyMenuKeyPressed();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TFormTintora::askForPick() {
  // A press while the desktop's picker is open is how the user gives up on it.
  if (cancelPickWait()) return;
  showPickWait(true);
  m_pick->askDesktop([this](const PickService::Answer& answer) { pickAnswered(answer); });
}

bool TFormTintora::cancelPickWait() {
  if (!m_pick->cancelDesktopPick()) return false;
  showPickWait(false);
  return true;
}

void TFormTintora::showPickWait(bool waiting) {
  QPushButton* picker = m_ui->btnColorPicker;
  // While the desktop's picker is open, however long the user takes there; then the layout's
  // caption again.
  //: Picker's caption while the desktop's picker is open; the button is 65 px wide at 8 pt.
  picker->setText(waiting ? tr("Waiting...") : tr("Picker"));
  picker->setToolTip(waiting ? tr("Waiting for a pixel from the desktop's own picker: click here "
                                  "again or press Esc to cancel")
                             : AskedPickToolTip());
}

void TFormTintora::pickAnswered(const PickService::Answer& answer) {
  using Outcome = PickService::Answer::Outcome;
  showPickWait(false);
  if (answer.outcome == Outcome::kPicked) SycnColorEdits(answer.color);
  if (answer.outcome == Outcome::kUnavailable) {
    // The box takes the release of a press still held: the button must not stay drawn pressed.
    m_ui->btnColorPicker->setDown(false);
    // A desktop without the service is no failure of the program: information, not an error.
    Application::instance()->showNotice(UnavailablePickText(answer.reason));
  }
}

std::optional<ColorWord> TFormTintora::runCustomColorDialog(ColorWord custom) {
  // A dialog of its own for each use: what the user defines in it is gone with it, and it never
  // reaches the strip's dialog.
  ColorDialog dialog;
  dialog.Color = custom;
  dialog.Options = {};
  dialog.CustomColors = {QString::fromStdString(CustomEntryColorLine(custom))};
  if (!dialog.Execute(m_dependencies.runColorDialog)) return std::nullopt;
  return dialog.Color;
}

void TFormTintora::ApplicationException(QObject*, const std::exception& error) {
  // The application has released the pointer grab: a pick is over, and its keyboard grab must
  // not take the keys meant for the box.
  m_pick->end();
  // A masked field has already beeped and kept the focus; its complaint needs no box.
  if (dynamic_cast<const EDBEditError*>(&error)) return;
  Application::instance()->showException(error);
}

void TFormTintora::SycnColorEdits(std::uint32_t rgb) {
  const ColorWord color = rgb & kMaxColor;
  m_currentColor = color;
  m_ui->editIntColor->setText(QString::fromStdString(DecimalText(color)));
  m_ui->meditHexColor->setText(QString::fromStdString("0x" + FormatHex(color, 8)));
  m_ui->meditRGBColor->setDisplayText(QString::fromStdString(WebText(color)));
  m_ui->ShowColorPan->setColor(color);
  //: Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.
  const QString label = tr("Color = %1").arg(m_ui->editIntColor->text());
  if (m_ui->LalColor->text() != label) {
    m_ui->LalColor->setText(label);
    m_colorLabelFit->fit();
  }
  if (GetSelectedColor(m_ui->ColorBox) != color) {
    m_ui->ColorBox->setSelected(color);
    // At once, and also when the index stays: the custom entry may have taken a new colour.
    m_pick->repaint(*m_ui->ColorBox);
  }
}

ColorWord TFormTintora::GetSelectedColor(const ColorBox* box) const {
  return ColorOfSelection(box->Selected(), GetSysColor);
}

void TFormTintora::ColorBoxSelect() {
  const ColorWord color = GetSelectedColor(m_ui->ColorBox);
  if (color != m_currentColor) SycnColorEdits(color);
}

void TFormTintora::meditRGBColorChange() { maskedColorChange(m_ui->meditRGBColor, kWebNotation); }

void TFormTintora::meditHexColorChange() { maskedColorChange(m_ui->meditHexColor, kHexNotation); }

void TFormTintora::maskedColorChange(MaskEdit* field, const MaskedNotation& notation) {
  if (!field->hasFocus()) return;
  const int caret = field->caretPosition();
  const auto value = notation.parse(field->displayText().toStdString());
  if (!value) {
    field->setDisplayText(QString::fromStdString(notation.textOfColor(m_currentColor)));
    field->setCaretPosition(caret - 1);
    return;
  }
  const auto parsed = static_cast<std::uint32_t>(*value);
  const ColorWord color = notation.toColor(parsed);
  // The field's own canonical text first; a nested run of this handler may already store the
  // colour and synchronise, and then this run finds nothing left to do.
  field->setDisplayText(QString::fromStdString(notation.text(parsed)));
  if (m_currentColor != color) {
    m_currentColor = color;
    SycnColorEdits(color);
  }
  field->setCaretPosition(caret);
}

void TFormTintora::editIntColorKeyPress(char& key) {
  constexpr char kCtrlA = 1, kCtrlC = 3, kCtrlV = 22, kCtrlX = 24, kBackspace = 8;
  if (key == kCtrlA) {
    m_ui->editIntColor->selectAll();
    return;
  }
  const bool passes = key == kCtrlC || key == kCtrlV || key == kCtrlX || key == kBackspace ||
                      (key >= '0' && key <= '9');
  if (!passes) key = '\0';
}

void TFormTintora::editIntColorChange() {
  PlainEdit* field = m_ui->editIntColor;
  if (!field->hasFocus()) return;
  const int caret = field->caretPosition();
  const std::string text = field->text().toStdString();
  int shift = 0;
  if (const auto color = ParseDecimalNotation(text)) {
    m_currentColor = *color;
  } else if (text.empty()) {
    // An emptied field reads as 0, with the caret after that 0.
    m_currentColor = 0;
    shift = +1;
  } else {
    // Put the unchanged colour back, the caret one left of where the edit left it.
    shift = -1;
  }
  SycnColorEdits(m_currentColor);
  field->setCaretPosition(caret + shift);
}
