#include "platform/portal/portal_screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <utility>

#include "platform/portal/portal_request.h"

namespace tintora {
namespace {

using Answer = ScreenshotService::Answer;
using Outcome = Answer::Outcome;
using Reason = Answer::Reason;

Answer NotTaken(Reason reason) { return {Outcome::kNotTaken, reason, {}}; }

// The uri of a successful response's results; nothing when it is missing or not a string.
std::optional<QString> UriOfResults(const QVariantMap& results) {
  const QVariant uri = results.value(QStringLiteral("uri"));
  if (uri.userType() != QMetaType::QString) return std::nullopt;
  return uri.toString();
}

// The local path that a file: uri names, byte for byte as it names it (a file name need not be
// UTF-8); nothing for a uri of another scheme or host, with a query or a fragment, of a relative
// path, or with a NUL, which would cut the name short.
std::optional<QByteArray> LocalPathOf(const QString& uri) {
  const QUrl url(uri);
  if (!url.isValid() || url.scheme() != QLatin1String("file") || url.hasQuery() ||
      url.hasFragment()) {
    return std::nullopt;
  }
  if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) return std::nullopt;
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
  if (!path.startsWith('/') || path.contains('\0')) return std::nullopt;
  return path;
}

bool IsOwnRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == ::getuid();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The image in the open file, decoded once, unless its header says it is larger than the limits.
std::optional<ScreenImage> Decode(int fd) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return std::nullopt;
  QImageReader reader(&file);
  reader.setAllocationLimit(static_cast<int>(kMostScreenshotBytes >> 20));
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || size.width() > kMostScreenshotSide ||
      size.height() > kMostScreenshotSide ||
      std::size_t(size.width()) * std::size_t(size.height()) * 4 > kMostScreenshotBytes) {
    return std::nullopt;
  }
  QImage decoded;
  if (!reader.read(&decoded) || decoded.size() != size) return std::nullopt;
  auto image =
      std::make_shared<const QImage>(std::move(decoded).convertToFormat(QImage::Format_RGB32));
  if (image->isNull()) return std::nullopt;
  ScreenImage screen;
  screen.width = image->width();
  screen.height = image->height();
  screen.stride = static_cast<std::size_t>(image->bytesPerLine()) / sizeof(std::uint32_t);
  screen.pixels = reinterpret_cast<const std::uint32_t*>(image->constBits());
  screen.owner = std::move(image);
  return screen;
}

// Takes the screenshot file that uri names: decodes it (unless told not to) and removes it,
// where lstat finds there a regular file of the user's own. Nothing else there is read or removed:
// not the target of a link, which could be any of the user's files, nor a file that another user
// could have filled, nor a FIFO, which would block the read. The file read is the one found, and
// the name is removed only while it still names that file.
Answer TakeFile(const QString& uri, bool decode) {
  const std::optional<QByteArray> path = LocalPathOf(uri);
  if (!path) return NotTaken(Reason::kFailed);
  struct stat named {};
  if (::lstat(path->constData(), &named) != 0) return NotTaken(Reason::kUnreadable);
  if (!IsOwnRegularFile(named)) return NotTaken(Reason::kForeignFile);
  Answer answer = NotTaken(Reason::kUnreadable);
  if (decode) {
    const int fd =
        ::open(path->constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      struct stat opened {};
      if (::fstat(fd, &opened) != 0 || !SameFile(opened, named)) {
        answer = NotTaken(Reason::kForeignFile);
      } else if (std::optional<ScreenImage> image = Decode(fd)) {
        answer = {Outcome::kTaken, Reason::kFailed, std::move(*image)};
      }
      ::close(fd);
    }
  }
  struct stat now {};
  if (::lstat(path->constData(), &now) == 0 && SameFile(now, named) && IsOwnRegularFile(now)) {
    ::unlink(path->constData());
  }
  return answer;
}

Reason ReasonOf(PortalRequest::Failure failure) {
  switch (failure) {
    case PortalRequest::Failure::kNoPortal:
      return Reason::kNoPortal;
    case PortalRequest::Failure::kSilent:
      return Reason::kSilent;
    case PortalRequest::Failure::kFailed:
      break;
  }
  return Reason::kFailed;
}

// A non-interactive Screenshot: no one chooses anything, so the answer has a deadline. A file that
// the answer of a request given up on names all the same is removed unread.
PortalRequestSettings ScreenshotRequestSettings(const PortalScreenshotSettings& settings) {
  return {settings.callDeadline, settings.answerDeadline,
          [](uint code, const QVariantMap& results) {
            if (code != kPortalResponseSuccess) return;
            if (const auto uri = UriOfResults(results)) TakeFile(*uri, false);
          }};
}

class PortalScreenshotService final : public ScreenshotService {
 public:
  PortalScreenshotService(const std::optional<std::string>& busAddress, std::string_view qtPlatform,
                          const PortalScreenshotSettings& settings)
      : m_qtPlatform(qtPlatform),
        m_picturesFolder(settings.picturesFolder.empty()
                             ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                             : QString::fromStdString(settings.picturesFolder)),
        m_request(
            busAddress, QStringLiteral("tintora-screenshot"),
            {QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot")},
            ScreenshotRequestSettings(settings)) {}

  void request(std::uintptr_t window, AnswerHandler handler) override {
    m_request.start(QString::fromStdString(PortalParentWindow(m_qtPlatform, window)),
                    {{QStringLiteral("interactive"), false}},
                    [this, handler = std::move(handler)](const PortalRequest::Outcome& outcome) {
                      // The request has ended before its file is read: nothing of it runs once
                      // the handler has.
                      handler(answerOf(outcome));
                    });
  }

  bool pending() const override { return m_request.pending(); }

  void cancel() override { m_request.cancel(); }

 private:
  Answer answerOf(const PortalRequest::Outcome& outcome) const {
    if (outcome.failure) return NotTaken(ReasonOf(*outcome.failure));
    if (outcome.code == kPortalResponseCancelled) {
      return NotTaken(QFileInfo(m_picturesFolder).isDir() ? Reason::kRefused
                                                          : Reason::kNoPicturesFolder);
    }
    const auto uri =
        outcome.code == kPortalResponseSuccess ? UriOfResults(outcome.results) : std::nullopt;
    if (!uri) return NotTaken(Reason::kFailed);
    return TakeFile(*uri, true);
  }

  std::string m_qtPlatform;
  QString m_picturesFolder;
  PortalRequest m_request;
};

}  // namespace

std::unique_ptr<ScreenshotService> OpenPortalScreenshot(
    const std::optional<std::string>& busAddress, std::string_view qtPlatform,
    const PortalScreenshotSettings& settings) {
  return std::make_unique<PortalScreenshotService>(busAddress, qtPlatform, settings);
}

}  // namespace tintora
