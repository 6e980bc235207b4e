#include "components/PreparedIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <cstring>
#include <optional>

namespace {

QString PixelsPath(const QString& svgFile, const QString& folder, int size) {
  return QDir(folder).filePath(QStringLiteral("%1-%2.rgba").arg(QFileInfo(svgFile).completeBaseName()).arg(size));
}

// Bytes R, G, B, A, premultiplied, row after row: the same on every
// machine, and read without an image reader (which looks through Qt's
// image plug-ins, and loads the SVG one, even for a PNG).
constexpr QImage::Format kPixelFormat = QImage::Format_RGBA8888_Premultiplied;

QPixmap ReadPixels(const QString& path, int size) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QImage image(size, size, kPixelFormat);
  if (bytes.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), bytes.constData(), size_t(bytes.size()));
  return QPixmap::fromImage(std::move(image));
}

class PreparedIconEngine : public QIconEngine {
 public:
  PreparedIconEngine(QString svgFile, QString folder) : svg_file_(std::move(svgFile)), folder_(std::move(folder)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && size.width() == size.height() && PreparedIconSizes().contains(size.width())) {
      QPixmap& kept = prepared_[size.width()];
      if (kept.isNull()) kept = ReadPixels(PixelsPath(svg_file_, folder_, size.width()), size.width());
      if (kept.size() == size) return kept;
    }
    // `size` is in the device's pixels already.
    return svg().pixmap(size, 1.0, mode, state);
  }

  // As the SVG engine answers: the size of the pixmap it gives.
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    QSize size = rect.size();
    if (painter->device()) size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
  }

  QIconEngine* clone() const override { return new PreparedIconEngine(svg_file_, folder_); }
  QString key() const override { return QStringLiteral("PreparedIconEngine"); }

 private:
  // The SVG itself, through Qt's plug-in, made only when a size is asked
  // for that no prepared file holds.
  QIcon& svg() {
    if (!svg_) svg_ = QIcon(svg_file_);
    return *svg_;
  }

  QString svg_file_;
  QString folder_;
  QHash<int, QPixmap> prepared_;
  std::optional<QIcon> svg_;
};

}  // namespace

QList<int> PreparedIconSizes() { return {16, 32, 64, 128, 256}; }

QIcon PreparedIcon(const QString& svgFile, const QString& folder) {
  return QIcon(new PreparedIconEngine(svgFile, folder));
}

bool MakeIconPixels(const QString& svgFile, const QString& folder, QString* error) {
  const QIcon svg(svgFile);
  if (!QDir().mkpath(folder)) {
    *error = QStringLiteral("cannot make %1").arg(folder);
    return false;
  }
  for (int size : PreparedIconSizes()) {
    const QPixmap pixmap = svg.pixmap(QSize(size, size), 1.0);
    if (pixmap.size() != QSize(size, size)) {
      *error = QStringLiteral("%1 cannot be drawn at %2 pixels (is Qt's SVG plug-in installed?)").arg(svgFile).arg(size);
      return false;
    }
    const QImage image = pixmap.toImage().convertToFormat(kPixelFormat);
    QFile file(PixelsPath(svgFile, folder, size));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes() ||
        !file.flush()) {
      *error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
      return false;
    }
  }
  return true;
}
