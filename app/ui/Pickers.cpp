/*
 * Implements the desktop pickers over Qt's colour and file dialogs and the caption font dialog:
 * each opens a modal dialog, waits for it, and returns std::nullopt when the user cancels or
 * chooses nothing. CaptionFontFrom trims a chosen font to what a caption keeps.
 */
#include "app/ui/Pickers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "app/ui/CaptionFontDialog.h"

namespace qp {

std::optional<QFont> DesktopPickers::font(QWidget* parent, const QFont& initial) {
  CaptionFontDialog dialog(initial, parent);
  // Any result but Accepted, such as closing the dialog, counts as a cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.chosenFont();
}

std::optional<QColor> DesktopPickers::color(QWidget* parent, const QColor& initial, const QString& title) {
  const QColor chosen = QColorDialog::getColor(initial, parent, title, QColorDialog::DontUseNativeDialog);
  // getColor returns an invalid colour when the user cancels, which is turned into nullopt here.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

std::optional<QString> DesktopPickers::soundFile(QWidget* parent, const QString& initial) {
  QFileDialog dialog(parent, tr("Select Alarm Sound"), QFileInfo(initial).absolutePath(),
                     tr("Wave Files (*.wav *.WAV);;All Files (*)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("wav"));
  dialog.setSizeGripEnabled(true);
  // Preselects the current sound only when there is one.
  if (!initial.isEmpty()) dialog.selectFile(initial);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> DesktopPickers::folder(QWidget* parent, const QString& initial, const QString& title) {
  QFileDialog dialog(parent, title, initial);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setSizeGripEnabled(true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

QFont CaptionFontFrom(const QFont& chosen) {
  QFont font(chosen.family());
  // Only the family is copied, so bold or italic is dropped. pointSize() is -1 for a font sized in
  // pixels, which falls back to 8: a 20-point choice becomes 12 and a 4-point one becomes 6.
  const int points = chosen.pointSize() > 0 ? chosen.pointSize() : 8;
  font.setPointSize(std::clamp(points, 6, 12));
  return font;
}

}  // namespace qp
