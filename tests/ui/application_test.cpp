/*
 * Tests the text and title of error boxes, and what the application does with exceptions that
 * escape from an event handler. ErrorFilterTest swaps the error box for a recorder, raises errors
 * through m_thrower and then looks at what was recorded. Tests that show a real box can't do that,
 * because the box blocks; they queue a timer beforehand that finds the box and answers it from
 * inside its event loop.
 */
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>

#include "tests/ui/form_fixture.h"
#include "tests/ui/thrower.h"
#include "ui/engines/edit_error.h"

namespace tintora::test {
namespace {

TEST(ErrorBoxTextTest, AppendsAFullStopAfterLettersDigitsAndBeyond) {
  // What counts is the last character: '/' and ':' get a full stop, while '.', ')', '!' and a
  // blank don't. An empty message stays empty.
  const std::pair<QString, QString> cases[] = {
      {"Out of memory", "Out of memory."},
      {"Error 42", "Error 42."},
      {"Done.", "Done."},
      {"Failed (code 5)", "Failed (code 5)"},
      {"Really!", "Really!"},
      {"Trailing blank ", "Trailing blank "},
      {"Slash/", "Slash/."},
      {"Colon:", "Colon:."},
      {QString::fromUtf8("Fehler \u00e4"), QString::fromUtf8("Fehler \u00e4.")},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(ErrorBoxText(message), shown) << message.toStdString();
  }
}

TEST(TitleTest, ComesFromTheExecutableName) {
  EXPECT_EQ(TitleFromExecutable("/usr/bin/tintora"), "tintora");
  // The directory and everything from the first dot are dropped, and capitals after the first
  // letter are lowered. The first letter keeps its case, as "tintora" above shows.
  EXPECT_EQ(TitleFromExecutable("./TINTORA.bin.old"), "Tintora");
  EXPECT_EQ(TitleFromExecutable("form_test"), "form_test");
  EXPECT_EQ(TitleFromExecutable(""), "");
}

class ErrorFilterTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    Application::instance()->setErrorBox([this](const QString& text, const QString& title) {
      m_boxes.push_back({text, title});
      // The grab is noted while the box is up, since a look afterwards couldn't tell whether it
      // was released before or after.
      m_grabberDuringBox = QWidget::mouseGrabber();
    });
    Application::instance()->setTitle("Tintora");
  }
  void TearDown() override {
    // The recorder holds this, and the application outlives the fixture, so the standard box must
    // be put back before the fixture goes.
    Application::instance()->setErrorBox(ShowStandardErrorBox);
    FormFixture::TearDown();
  }
  void raiseInHandler(std::function<void()> raise) { m_thrower.raise(std::move(raise)); }

  Thrower m_thrower;
  std::vector<std::pair<QString, QString>> m_boxes;
  QWidget* m_grabberDuringBox = nullptr;
};

TEST_F(ErrorFilterTest, ShowsAnEscapedErrorUnderTheTitleAndGoesOn) {
  raiseInHandler([] { throw std::runtime_error("Disk full"); });
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_boxes[0].first, "Disk full.");
  EXPECT_EQ(m_boxes[0].second, "Tintora");
  m_form->SycnColorEdits(0x0000FF);
  expectShows(0x0000FF);
}

TEST_F(ErrorFilterTest, DropsTheMaskedFieldsValidationErrorAndItsDescendants) {
  // The derived class shows that the error is recognised by its type, subclasses included, and not
  // by its message.
  class Derived : public EDBEditError {
    using EDBEditError::EDBEditError;
  };
  raiseInHandler(
      [] { throw EDBEditError("Invalid input value.  Use escape key to abandon changes"); });
  raiseInHandler([] { throw Derived("derived"); });
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ErrorFilterTest, ReleasesTheMouseGrabBeforeReporting) {
  m_form->grabMouse();
  ASSERT_EQ(QWidget::mouseGrabber(), m_form.get());
  raiseInHandler([] { throw std::logic_error("broken"); });
  // m_grabberDuringBox starts out null, so the check below means something only once a box is
  // known to have been recorded.
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_grabberDuringBox, nullptr);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(ErrorFilterTest, BeforeTheWindowExistsErrorsGoStraightToTheBox) {
  // With the window gone, even the validation error that is otherwise dropped is shown.
  m_form.reset();
  raiseInHandler([] { throw EDBEditError("Invalid"); });
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_boxes[0].first, "Invalid.");
}

// The real box, answered with Enter as a user would once it shows.
TEST_F(ErrorFilterTest, AfterTheBoxTheWindowIsActiveAgainWithTheFocusWhereItWas) {
  // This replaces the recorder from SetUp, so m_boxes stays empty in this test.
  Application::instance()->setErrorBox(ShowStandardErrorBox);
  decimalField()->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(decimalField()->hasFocus());
  bool boxShown = false;
  std::function<void()> answer = [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) {
      // The box may not be up yet, so the function queues itself again every 10 ms. It is captured
      // by reference and has to live until the box has closed.
      QTimer::singleShot(10, answer);
      return;
    }
    boxShown = true;
    QTest::keyClick(box, Qt::Key_Return);
  };
  // This must be queued before the error is raised, because raising it blocks until the box is
  // answered.
  QTimer::singleShot(0, answer);
  raiseInHandler([] { throw std::runtime_error("Disk full"); });
  EXPECT_TRUE(boxShown);
  // Window activation arrives through the event loop, so it is waited for.
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }));
  EXPECT_EQ(QApplication::focusWidget(), decimalField());
  // The next key lands in the field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
  // The 7 lands in front of the 0: the text was neither selected, which would leave "7", nor was
  // the caret at its end, which would give "07".
  EXPECT_EQ(decimalField()->text(), "70");
}

// The real boxes, read and answered once they show: an error is critical, a notice information.
TEST(MessageBoxTest, AnErrorIsCriticalANoticeInformation) {
  const std::pair<void (*)(const QString&, const QString&), QMessageBox::Icon> boxes[] = {
      {ShowStandardErrorBox, QMessageBox::Critical},
      {ShowStandardNoticeBox, QMessageBox::Information}};
  for (const auto& [show, icon] : boxes) {
    std::optional<QMessageBox::Icon> shown;
    QString text;
    std::function<void()> answer = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) {
        QTimer::singleShot(10, answer);
        return;
      }
      // Icon and text are read before Enter is sent, as the key closes the box.
      shown = box->icon();
      text = box->text();
      QTest::keyClick(box, Qt::Key_Return);
    };
    QTimer::singleShot(0, answer);
    show(QStringLiteral("No picker."), QStringLiteral("Tintora"));
    // An empty value would mean that no message box was ever seen; stopping here also keeps the
    // next line from reading it.
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, icon);
    EXPECT_EQ(text, QStringLiteral("No picker."));
  }
}

}  // namespace
}  // namespace tintora::test
