/*
 * Builds the dialog's two panes and keeps their widgets in step with a single ColorDialogState.
 * Input from a grid, the field, the bar or a spin box goes to the state first, and refresh() then
 * writes the state back into the widgets, so none of them updates another directly. The editor
 * pane is always built, even when hidden, because refresh() writes to its widgets too. Placement
 * runs through a callback that picks its rule by whether the user has expanded the window.
 */
#include "ui/color_dialog/color_dialog_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>

#include "model/placement.h"
#include "ui/color_dialog/clamping_spin_box.h"
#include "ui/color_dialog/color_grid.h"
#include "ui/color_dialog/hue_sat_field.h"
#include "ui/color_dialog/luminance_bar.h"
#include "ui/controls/placement_follower.h"
#include "ui/controls/swatch_painter.h"

namespace tintora {

// The colour being defined, left half as it will be used, right half as the nearest solid
// colour; on a true-colour screen both are the same.
class ColorDialogWindow::ColorPreview : public QWidget {
 public:
  explicit ColorPreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(60, 42);
    setAccessibleName(ColorDialogWindow::tr("Color|Solid"));
  }
  void setColor(ColorWord color) {
    if (color == m_color) return;
    m_color = color;
    setAccessibleDescription(QString::fromStdString(WebText(color)));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintSwatch(painter, rect(), m_color, SwatchFrame::kBevel, palette());
  }

 private:
  // Starts with the top byte set, which the packed colours passed in don't have. Starting at 0
  // would make a first setColor() with black return early, leaving the preview without an
  // accessible description.
  ColorWord m_color = 0xFFFFFFFF;
};

namespace {

// A grid's selected cell as the grid takes it: -1 for none.
int GridIndex(std::optional<std::size_t> cell) { return cell ? static_cast<int>(*cell) : -1; }

// The buddy link lets the caption's mnemonic, such as Alt+B for "&Basic colors:", move the focus
// to the control.
QLabel* CaptionFor(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

// The accessible name of a control from its caption: no mnemonic marker, no colon, and no blank
// that a language puts before the colon.
QString PlainCaption(QString text) {
  // "Hu&e:" becomes "Hue". Trimming comes last, since a blank before the colon is at the end only
  // once the colon is gone.
  return text.remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

}  // namespace

ColorDialogWindow::ColorDialogWindow(const ColorDialogRequest& request, QWidget* parent)
    : QDialog(parent),
      m_state(request.color & kMaxColor, request.customColors),
      m_placement(new PlacementFollower(this, PlacementFollower::Follow::kEverySize,
                                        [this](const QRect& frame) { return placeFrame(frame); })) {
  setWindowTitle(tr("Color"));
  setObjectName(QStringLiteral("ColorDialogWindow"));
  // A fixed frame with a close box; no resizing, no context help button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  const bool fullOpen = request.options.testFlag(cdFullOpen);
  // Preventing wins over opening: with both flags set the editor stays hidden and the define
  // button is disabled. The button is enabled only when neither is set, as an open editor leaves
  // it nothing to do.
  const bool preventFullOpen = request.options.testFlag(cdPreventFullOpen);

  auto* layout = new QHBoxLayout(this);
  // Ties the window's size to the layout's size hint, so showing the editor later widens the
  // window with no resize call.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(
      makeBasicPane(!fullOpen && !preventFullOpen, request.options.testFlag(cdShowHelp)));
  m_editor = makeEditorPane();
  layout->addWidget(m_editor, 0, Qt::AlignTop);
  m_editor->setVisible(fullOpen && !preventFullOpen);

  // Must follow both panes, since it dereferences widgets from each. It also sets the selections
  // in the grids; the focus then goes to the custom grid if the state names a custom cell,
  // otherwise to the basic one.
  refresh();
  (m_state.selectedCustomCell() ? m_customGrid : m_basicGrid)->setFocus();
}

ColorDialogWindow::~ColorDialogWindow() = default;

QWidget* ColorDialogWindow::makeBasicPane(bool canExpand, bool showHelp) {
  auto* pane = new QWidget(this);
  auto* column = new QVBoxLayout(pane);
  column->setContentsMargins(0, 0, 0, 0);

  // 8 columns by 6 rows give the 48 basic cells; the custom grid's 8 by 2 give its 16 slots.
  m_basicGrid = new ColorGrid(8, 6, pane);
  m_basicGrid->setObjectName(QStringLiteral("basicColors"));
  m_basicGrid->setColors(BasicColors());
  m_customGrid = new ColorGrid(8, 2, pane);
  m_customGrid->setObjectName(QStringLiteral("customColors"));
  m_customGrid->setNumberedCells(true);
  for (auto [grid, caption] : {std::pair{m_basicGrid, tr("&Basic colors:")},
                               std::pair{m_customGrid, tr("&Custom colors:")}}) {
    column->addWidget(CaptionFor(caption, grid, pane));
    column->addWidget(grid);
    grid->setAccessibleName(PlainCaption(caption));
  }
  connect(m_basicGrid, &ColorGrid::cellChosen, this, &ColorDialogWindow::chooseBasic);
  connect(m_customGrid, &ColorGrid::cellChosen, this, &ColorDialogWindow::chooseCustom);
  column->addStretch();

  m_defineButton = new QPushButton(tr("&Define Custom Colors >>"), pane);
  m_defineButton->setObjectName(QStringLiteral("defineButton"));
  m_defineButton->setEnabled(canExpand);
  connect(m_defineButton, &QPushButton::clicked, this, &ColorDialogWindow::expand);
  column->addWidget(m_defineButton);

  // Buttons of our own rather than the box's standard ones: those carry the theme's icons, which
  // each new dialog would add to the pixmap cache again, and the classic dialog shows none.
  auto* buttons = new QDialogButtonBox(pane);
  auto addButton = [buttons](const QString& text, QDialogButtonBox::ButtonRole role,
                             const QString& name) {
    QPushButton* button = buttons->addButton(text, role);
    button->setObjectName(name);
    return button;
  };
  // As the default button it takes Enter, which the grids pass on to the dialog rather than
  // handle.
  addButton(tr("OK"), QDialogButtonBox::AcceptRole, QStringLiteral("okButton"))->setDefault(true);
  addButton(tr("Cancel"), QDialogButtonBox::RejectRole, QStringLiteral("cancelButton"));
  if (showHelp) {
    connect(addButton(tr("&Help"), QDialogButtonBox::HelpRole, QStringLiteral("helpButton")),
            &QPushButton::clicked, this, &ColorDialogWindow::showHelp);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  return pane;
}

QWidget* ColorDialogWindow::makeEditorPane() {
  auto* pane = new QWidget(this);
  auto* grid = new QGridLayout(pane);
  grid->setContentsMargins(0, 0, 0, 0);

  m_field = new HueSatField(pane);
  m_field->setObjectName(QStringLiteral("hueSatField"));
  m_lumBar = new LuminanceBar(pane);
  m_lumBar->setObjectName(QStringLiteral("luminanceBar"));
  connect(m_field, &HueSatField::hueSatPicked, this, [this](int hue, int sat) {
    m_state.setHueSat(hue, sat);
    refresh();
  });
  connect(m_lumBar, &LuminanceBar::lumPicked, this, [this](int lum) {
    m_state.setLum(lum);
    refresh();
  });
  auto* top = new QHBoxLayout;
  top->addWidget(m_field);
  top->addWidget(m_lumBar);
  // Spans all five columns: the preview's, then a caption and a box column for each of the two
  // groups of spin boxes.
  grid->addLayout(top, 0, 0, 1, 5);

  m_preview = new ColorPreview(pane);
  grid->addWidget(m_preview, 1, 0, 3, 1, Qt::AlignTop);
  grid->addWidget(new QLabel(tr("Color|Solid"), pane), 4, 0, Qt::AlignTop | Qt::AlignHCenter);

  // In the order of the tab chain: the hue/sat/lum column, then the red/green/blue one.
  struct Spin {
    // A reference to the window's own pointer member, so that the loop below can store the box it
    // creates through the table.
    QSpinBox*& box;
    int row;
    int column;
    QString caption;
    QString name;
    int maximum;
    void (ColorDialogState::*edit)(int);
  };
  // The maxima are the same limits the state clamps to, so a value accepted by a box comes back
  // from refresh() unchanged.
  const Spin spins[] = {
      {m_hue, 1, 1, tr("Hu&e:"), QStringLiteral("hue"), kMaxHue, &ColorDialogState::setHue},
      {m_sat, 2, 1, tr("&Sat:"), QStringLiteral("sat"), kMaxSat, &ColorDialogState::setSat},
      {m_lum, 3, 1, tr("&Lum:"), QStringLiteral("lum"), kMaxLum, &ColorDialogState::setLum},
      {m_red, 1, 3, tr("&Red:"), QStringLiteral("red"), kMaxChannel, &ColorDialogState::setRed},
      {m_green, 2, 3, tr("&Green:"), QStringLiteral("green"), kMaxChannel,
       &ColorDialogState::setGreen},
      {m_blue, 3, 3, tr("Bl&ue:"), QStringLiteral("blue"), kMaxChannel, &ColorDialogState::setBlue},
  };
  for (const Spin& spin : spins) {
    spin.box = addSpinBox(grid, spin.row, spin.column, spin.caption, spin.name, spin.maximum);
    // The member pointer is captured by value because the table is gone once this function
    // returns. No box may change its value before all six exist: the handler calls refresh(),
    // which writes to every one of them.
    connect(spin.box, &QSpinBox::valueChanged, this, [this, edit = spin.edit](int value) {
      (m_state.*edit)(value);
      refresh();
    });
  }

  auto* add = new QPushButton(tr("&Add to Custom Colors"), pane);
  add->setObjectName(QStringLiteral("addButton"));
  connect(add, &QPushButton::clicked, this, &ColorDialogWindow::addToCustomColors);
  grid->addWidget(add, 5, 0, 1, 5);
  return pane;
}

QSpinBox* ColorDialogWindow::addSpinBox(QGridLayout* grid, int row, int column,
                                        const QString& caption, const QString& name, int maximum) {
  // The layout was installed on the pane, so its parentWidget() is the pane, which thus owns both
  // the box and its caption.
  auto* spin = new ClampingSpinBox(grid->parentWidget());
  spin->setObjectName(name);
  spin->setRange(0, maximum);
  spin->setAccessibleName(PlainCaption(caption));
  grid->addWidget(CaptionFor(caption, spin, grid->parentWidget()), row, column, Qt::AlignRight);
  grid->addWidget(spin, row, column + 1);
  return spin;
}

// Asks isHidden() rather than isVisible(), which would be false for an open editor as long as the
// dialog itself isn't shown.
bool ColorDialogWindow::isExpanded() const { return !m_editor->isHidden(); }

// Gives the state as it stands, after Cancel as well as OK; telling the two apart is up to the
// caller.
ColorDialogResult ColorDialogWindow::result() const {
  return {m_state.color(), m_state.customSlots()};
}

// One way only: nothing clears m_grown or enables the button again. The flag and the starting
// position are set before the editor appears, so that a placement caused by the growth already
// follows the rule for an expanded window. Focus goes to the hue box with its text selected, so
// typing replaces the value.
void ColorDialogWindow::expand() {
  m_grown = true;
  m_placement->startFrom(pos());
  m_editor->show();
  m_defineButton->setEnabled(false);
  m_hue->setFocus();
  m_hue->selectAll();
}

void ColorDialogWindow::placeOnMonitor(const QRect& monitor) {
  // Stored before place(), because placeFrame() reads it to work out the position.
  m_monitor = monitor;
  // Brings the window to its layout's size first, so the position is worked out from the final
  // dimensions.
  adjustSize();
  m_placement->place();
}

// No value means there is no usable area to place the frame in. Before expansion the rectangle
// given to placeOnMonitor() counts; afterwards it is the available area of the screen the window
// is on now, which may be a different one if the user has dragged it.
std::optional<QPoint> ColorDialogWindow::placeFrame(const QRect& frame) const {
  if (m_grown) {
    if (screen() == nullptr) return std::nullopt;
    const std::optional<Rect> area = UsableRect(screen()->availableGeometry());
    if (!area) return std::nullopt;
    const Rect inside = ShiftInside({frame.x(), frame.y(), frame.width(), frame.height()}, *area);
    return QPoint(inside.x, inside.y);
  }
  const std::optional<Rect> monitor = UsableRect(m_monitor);
  if (!monitor) return std::nullopt;
  const Point at = DialogPosition(*monitor, frame.width(), frame.height());
  return QPoint(at.x, at.y);
}

void ColorDialogWindow::chooseBasic(int index) {
  // The cast can't wrap, since ColorGrid emits cellChosen only with an index of 0 or more.
  m_state.selectBasicColor(static_cast<std::size_t>(index));
  refresh();
}

void ColorDialogWindow::chooseCustom(int index) {
  // Choosing an empty slot leaves the colour alone and only makes that slot the next to fill.
  m_state.selectCustomSlot(static_cast<std::size_t>(index));
  refresh();
}

void ColorDialogWindow::addToCustomColors() {
  m_state.addToCustomColors();
  refresh();
}

void ColorDialogWindow::showHelp() {
  QMessageBox::information(
      this, windowTitle(),
      tr("Click a basic or a custom colour, or define one: pick its hue and saturation in the "
         "field, its luminance on the bar, or type its values. \"Add to Custom Colors\" keeps it "
         "in the next custom slot."));
}

void ColorDialogWindow::refresh() {
  const CustomColorSlots& slotColors = m_state.customSlots();
  // Colours go in before the selection, so that a screen reader told of a newly selected cell
  // finds its new name and not the old one. The basic grid's colours were set once when it was
  // built and don't change.
  m_customGrid->setColors(std::vector<std::uint32_t>(slotColors.begin(), slotColors.end()));
  m_basicGrid->setSelectedIndex(GridIndex(m_state.selectedBasicCell()));
  m_customGrid->setSelectedIndex(GridIndex(m_state.selectedCustomCell()));
  const HueSatLum hsl = m_state.hueSatLum();
  m_field->setHueSat(hsl.hue, hsl.sat);
  m_lumBar->setHueSat(hsl.hue, hsl.sat);
  m_lumBar->setLum(hsl.lum);
  m_preview->setColor(m_state.color());
  const std::pair<QSpinBox*, int> values[] = {
      {m_hue, hsl.hue},       {m_sat, hsl.sat},           {m_lum, hsl.lum},
      {m_red, m_state.red()}, {m_green, m_state.green()}, {m_blue, m_state.blue()},
  };
  for (const auto& [spin, value] : values) {
    // Without this, setValue() would run the box's edit handler and re-enter refresh(). After a
    // hue edit, for example, the new red value would reach setRed(), which derives hue, saturation
    // and luminance again from the rounded word and could shift the hue just typed. The block ends
    // with each pass of the loop, so later edits by the user are heard.
    const QSignalBlocker hold(spin);
    spin->setValue(value);
  }
}

}  // namespace tintora
