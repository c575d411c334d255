/*
 * Picks a colour through the portal's PickColor method. PortalPickService passes each pick to its
 * PortalRequest, which runs the exchange on the bus; AnswerOf then turns the outcome into a pick's
 * answer, with ColorOfResults unpacking the colour. Whether a pick is out is known to the
 * PortalRequest alone.
 */
#include "platform/portal/portal_pick_service.h"

#include <QDBusArgument>
#include <QString>
#include <QVariantMap>
#include <utility>

#include "platform/portal/portal_color.h"
#include "platform/portal/portal_request.h"

namespace tintora {
namespace {

using Answer = PickService::Answer;
using Outcome = Answer::Outcome;

using Reason = Answer::Reason;

Answer Picked(std::uint32_t color) { return {Outcome::kPicked, color}; }
Answer Dismissed() { return {Outcome::kDismissed}; }
Answer Unavailable() { return {Outcome::kUnavailable, 0, Reason::kNoPortal}; }
Answer Silent() { return {Outcome::kUnavailable, 0, Reason::kSilent}; }

// The colour word of a successful response's "color", a struct of three doubles; nothing when
// it is missing or malformed.
std::optional<std::uint32_t> ColorOfResults(const QVariantMap& results) {
  const QVariant color = results.value(QStringLiteral("color"));
  // QtDBus leaves a struct inside a variant map as an undecoded QDBusArgument. A missing key
  // yields an invalid QVariant, which ends here too.
  if (color.userType() != qMetaTypeId<QDBusArgument>()) return std::nullopt;
  const auto argument = color.value<QDBusArgument>();
  // Checked before extraction, since the reads below rely on exactly three doubles in one
  // structure.
  if (argument.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
  double red = 0, green = 0, blue = 0;
  argument.beginStructure();
  argument >> red >> green >> blue;
  argument.endStructure();
  return ColorFromPortal(red, green, blue);
}

// What the request's outcome means for a pick: every failure of the portal's own, and every answer
// without a usable colour, picks nothing.
Answer AnswerOf(const PortalRequest::Outcome& outcome) {
  if (outcome.failure == PortalRequest::Failure::kNoPortal) return Unavailable();
  if (outcome.failure == PortalRequest::Failure::kSilent) return Silent();
  if (outcome.failure) return Dismissed();
  // Results are decoded only after a success code, and a success without a usable colour still
  // ends as Dismissed.
  const auto color =
      outcome.code == kPortalResponseSuccess ? ColorOfResults(outcome.results) : std::nullopt;
  return color ? Picked(*color) : Dismissed();
}

// Screenshot.PickColor came with the interface's version 2; the user's choosing in the portal's
// picker has no deadline.
PortalMethod PickColor() {
  return {QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("PickColor"), 2};
}

class PortalPickService final : public PickService {
 public:
  PortalPickService(const std::optional<std::string>& busAddress, std::string_view qtPlatform,
                    std::chrono::milliseconds callDeadline)
      : m_qtPlatform(qtPlatform),
        m_request(busAddress, QStringLiteral("tintora-portal"), PickColor(),
                  {callDeadline, std::nullopt, {}}) {}

  void requestPick(std::uintptr_t window, AnswerHandler handler) override {
    // While an earlier pick is out, start returns at once, and the new handler is dropped without
    // being run.
    m_request.start(QString::fromStdString(PortalParentWindow(m_qtPlatform, window)), {},
                    [handler = std::move(handler)](const PortalRequest::Outcome& outcome) {
                      handler(AnswerOf(outcome));
                    });
  }

  bool pickPending() const override { return m_request.pending(); }

  void cancelPick() override { m_request.cancel(); }

 private:
  std::string m_qtPlatform;
  // Its destructor cancels a request still out, so releasing the service ends the pick without
  // running the handler.
  PortalRequest m_request;
};

}  // namespace

std::string PortalParentWindow(std::string_view qtPlatform, std::uintptr_t window) {
  if (qtPlatform != "xcb") return {};
  // The id is written in base 16 without prefix or padding: window 60817415 becomes "x11:3a00007".
  return "x11:" + QString::number(static_cast<qulonglong>(window), 16).toStdString();
}

std::unique_ptr<PickService> OpenPortalPickService(const std::optional<std::string>& busAddress,
                                                   std::string_view qtPlatform,
                                                   std::chrono::milliseconds callDeadline) {
  return std::make_unique<PortalPickService>(busAddress, qtPlatform, callDeadline);
}

}  // namespace tintora
