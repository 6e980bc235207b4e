#include "components/PreparedIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>

#include <optional>

namespace {

QString PngPath(const QString& svgFile, const QString& pngFolder, int size) {
  return QDir(pngFolder).filePath(QStringLiteral("%1-%2.png").arg(QFileInfo(svgFile).completeBaseName()).arg(size));
}

class PreparedIconEngine : public QIconEngine {
 public:
  PreparedIconEngine(QString svgFile, QString pngFolder)
      : svg_file_(std::move(svgFile)), png_folder_(std::move(pngFolder)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && size.width() == size.height() && PreparedIconSizes().contains(size.width())) {
      QPixmap& kept = prepared_[size.width()];
      if (kept.isNull()) kept.load(PngPath(svg_file_, png_folder_, size.width()), "PNG");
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

  QIconEngine* clone() const override { return new PreparedIconEngine(svg_file_, png_folder_); }
  QString key() const override { return QStringLiteral("PreparedIconEngine"); }

 private:
  // The SVG itself, through Qt's plug-in, made only when a size is asked
  // for that no PNG holds.
  QIcon& svg() {
    if (!svg_) svg_ = QIcon(svg_file_);
    return *svg_;
  }

  QString svg_file_;
  QString png_folder_;
  QHash<int, QPixmap> prepared_;
  std::optional<QIcon> svg_;
};

}  // namespace

QList<int> PreparedIconSizes() { return {16, 32, 64, 128, 256}; }

QIcon PreparedIcon(const QString& svgFile, const QString& pngFolder) {
  return QIcon(new PreparedIconEngine(svgFile, pngFolder));
}

bool MakeIconPngs(const QString& svgFile, const QString& pngFolder, QString* error) {
  const QIcon svg(svgFile);
  if (!QDir().mkpath(pngFolder)) {
    *error = QStringLiteral("cannot make %1").arg(pngFolder);
    return false;
  }
  for (int size : PreparedIconSizes()) {
    const QPixmap pixmap = svg.pixmap(QSize(size, size), 1.0);
    const QString png = PngPath(svgFile, pngFolder, size);
    if (pixmap.size() != QSize(size, size)) {
      *error = QStringLiteral("%1 cannot be drawn at %2 pixels (is Qt's SVG plug-in installed?)").arg(svgFile).arg(size);
      return false;
    }
    if (!pixmap.save(png, "PNG")) {
      *error = QStringLiteral("cannot write %1").arg(png);
      return false;
    }
  }
  return true;
}
