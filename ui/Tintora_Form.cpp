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
#include "ui/controls/accessible_factory.h"
#include "ui/controls/color_box.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/color_transfer.h"
#include "ui/controls/panel.h"
#include "ui/controls/picker_button.h"
#include "ui/engines/edit_error.h"
#include "ui/keep_on_screen.h"
#include "ui/pick/picker.h"
#include "ui_Tintora_Form.h"

using namespace tintora;

namespace {
// Where the window's outer top-left corner stands on the screen, unless that puts part of the
// window off the screen.
constexpr QPoint kWindowPosition{451, 480};

// Qt gives a plain widget the role of a client area, a filler over AT-SPI; this one is the
// program's top-level window, a frame.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(TFormTintora::staticMetaObject.className())) return nullptr;
  auto* window = qobject_cast<QWidget*>(object);
  if (window == nullptr || !window->isWindow()) return nullptr;
  return new QAccessibleWidget(window, QAccessible::Window);
}

void InstallWindowAccessible() { InstallAccessibleFactoryOnce<WindowAccessible>(); }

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
  m_ui->editIntColor->setSelectionReader(m_dependencies.selectionReader);
  m_ui->meditHexColor->setSelectionReader(m_dependencies.selectionReader);
  m_ui->meditRGBColor->setSelectionReader(m_dependencies.selectionReader);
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
  const auto shown = [this] { return Picker::Shown{m_currentColor, m_ui->ColorBox->choice()}; };
  m_picker = Picker::open({*this, *m_ui->btnColorPicker, shown}, m_dependencies.openScreen(),
                          m_dependencies.loupe, m_dependencies.pickAs, m_dependencies.pickClock);
  connect(m_picker.get(), &Picker::picked, this, &TFormTintora::SycnColorEdits,
          Qt::DirectConnection);
  connect(m_picker.get(), &Picker::restored, this, &TFormTintora::restoreShown,
          Qt::DirectConnection);
  connect(
      m_picker.get(), &Picker::notice, this,
      [](const QString& text) { Application::instance()->showNotice(text); }, Qt::DirectConnection);
  m_ui->ShowColorPan->setPickChoice([this] { return m_picker->menuChoice(); },
                                    [this](PickAs mode) { setPickAs(mode); });
}

void TFormTintora::FormClose() { m_picker->close(); }

bool TFormTintora::Picking() const { return m_picker->picking(); }

PickAs TFormTintora::pickAs() const { return m_picker->pickAs(); }

void TFormTintora::setPickAs(PickAs mode) { m_picker->setPickAs(mode); }

void TFormTintora::restoreShown(const Picker::Shown& before) {
  SycnColorEdits(before.color);
  // The entry too, which the colour alone cannot tell: "Window Text" rather than "Black".
  m_ui->ColorBox->restoreChoice(before.list);
}

void TFormTintora::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TFormTintora::mouseMoveEvent(QMouseEvent* event) {
  FormMouseMove();
  QWidget::mouseMoveEvent(event);
}

void TFormTintora::mouseReleaseEvent(QMouseEvent* event) {
  if (m_picker->endsAtRelease(event->button())) FormMouseUp();
  QWidget::mouseReleaseEvent(event);
}

void TFormTintora::changeEvent(QEvent* event) {
  // A minimised window holds no grab, whatever Qt believes.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) m_picker->end();
  // Only the focus passing to another, non-modal window of this program deactivates the form;
  // other programs, dialogs and the error box do not.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this && !active->isModal()) FormDeactivate();
  }
  QWidget::changeEvent(event);
}

void TFormTintora::hideEvent(QHideEvent* event) {
  m_picker->end();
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

void TFormTintora::btnColorPickerMouseDown() { m_picker->press(); }

void TFormTintora::btnColorPickerKeyPick() { m_picker->pressByKey(); }

void TFormTintora::mousePressEvent(QMouseEvent* event) {
  if (m_picker->takePress()) return;
  QWidget::mousePressEvent(event);
}

void TFormTintora::keyPressEvent(QKeyEvent* event) {
  if (m_picker->takeKey(*event)) return;
  QWidget::keyPressEvent(event);
}

void TFormTintora::FormMouseMove() { m_picker->pointerMoved(); }

void TFormTintora::FormMouseUp() { m_picker->end(); }

void TFormTintora::FormDeactivate() { m_picker->end(); }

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
  if (m_picker->picking()) return false;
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
  if (IsMenuRequest(*event) && !m_picker->picking()) {
    event->accept();
    copyMenuKeyPressed();
    return true;
  }
  return QWidget::eventFilter(watched, event);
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
  m_picker->end();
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
    m_picker->repaint(*m_ui->ColorBox);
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
