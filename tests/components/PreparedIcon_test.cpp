// The program's icon served from prepared pixels gives the very pixels the SVG gives,
// at every size a window, the tray or a dialog asks for; under a scale
// factor of 2 as well (the .scaled run).
#include "components/PreparedIcon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSvg = QStringLiteral(QP_ICON_SVG);

// Both as drawn on the screen and as sent to the window manager.
void ExpectSamePixels(const QIcon& prepared, const QIcon& svg, int size) {
  SCOPED_TRACE(size);
  const QPixmap a = prepared.pixmap(QSize(size, size));
  const QPixmap b = svg.pixmap(QSize(size, size));
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
  for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32})
    EXPECT_EQ(a.toImage().convertToFormat(format), b.toImage().convertToFormat(format)) << format;
}

TEST(PreparedIcon, GivesTheSvgsPixelsAtEverySize) {
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(MakeIconPixels(kSvg, dir.path(), &error)) << error.toStdString();
  for (int size : PreparedIconSizes()) EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("quillpad-%1.rgba").arg(size))));

  const QIcon prepared = PreparedIcon(kSvg, dir.path());
  const QIcon svg(kSvg);
  // The window manager's four sizes, the tray's and the dialogs' in between.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) ExpectSamePixels(prepared, svg, size);
  // Scalable like the SVG: no fixed list of sizes, so every window gets the
  // same four.
  EXPECT_EQ(prepared.availableSizes(), svg.availableSizes());
  EXPECT_EQ(prepared.actualSize(QSize(40, 30)), svg.actualSize(QSize(40, 30)));
  EXPECT_EQ(prepared.pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
            svg.pixmap(QSize(32, 32), QIcon::Disabled).toImage());
}

TEST(PreparedIcon, AMissingOrWrongFileFallsBackToTheSvg) {
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(MakeIconPixels(kSvg, dir.path(), &error)) << error.toStdString();
  ASSERT_TRUE(QFile::remove(dir.filePath("quillpad-16.rgba")));
  QFile shorter(dir.filePath("quillpad-32.rgba"));  // the pixels of another size
  ASSERT_TRUE(shorter.resize(16 * 16 * 4));
  QFile damaged(dir.filePath("quillpad-64.rgba"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
  damaged.write(QByteArray(64 * 64 * 4 + 1, 'x'));
  damaged.close();

  const QIcon svg(kSvg);
  for (const QString& folder : {dir.path(), dir.filePath("nowhere")}) {
    SCOPED_TRACE(folder.toStdString());
    const QIcon prepared = PreparedIcon(kSvg, folder);
    for (int size : {16, 32, 64, 128}) ExpectSamePixels(prepared, svg, size);
  }
}

TEST(PreparedIcon, MakingThePixelsTellsWhatWentWrong) {
  QTemporaryDir dir;
  QString error;
  EXPECT_FALSE(MakeIconPixels(dir.filePath("missing.svg"), dir.path(), &error));
  EXPECT_TRUE(error.contains("missing.svg")) << error.toStdString();
  QFile file(dir.filePath("file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(MakeIconPixels(kSvg, dir.filePath("file/icons"), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
