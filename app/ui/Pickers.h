#pragma once
// The common dialogs the properties, configuration and template dialogs
// open: font, colour and sound file. Behind one small interface so tests
// can answer them without a modal dialog waiting for a person.
#include <QColor>
#include <QFont>
#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;

namespace qp {

class Pickers {
 public:
  virtual ~Pickers() = default;
  // Each returns nothing when the user cancels. The font is a caption's:
  // a face and a size from 6 to 12 points, without style.
  virtual std::optional<QFont> font(QWidget* parent, const QFont& initial) = 0;
  virtual std::optional<QColor> color(QWidget* parent, const QColor& initial, const QString& title) = 0;
  virtual std::optional<QString> soundFile(QWidget* parent, const QString& initial) = 0;
  virtual std::optional<QString> folder(QWidget* parent, const QString& initial, const QString& title) = 0;
};

// The caption font dialog, Qt's colour dialog and its open-file dialog.
class DesktopPickers : public Pickers {
  Q_DECLARE_TR_FUNCTIONS(DesktopPickers)

 public:
  std::optional<QFont> font(QWidget* parent, const QFont& initial) override;
  std::optional<QColor> color(QWidget* parent, const QColor& initial, const QString& title) override;
  std::optional<QString> soundFile(QWidget* parent, const QString& initial) override;
  std::optional<QString> folder(QWidget* parent, const QString& initial, const QString& title) override;
};

// Caption fonts are kept without style, between 6 and 12 points, as the
// note record and the caption strip expect: what a font dialog returns is
// brought into that range.
QFont CaptionFontFrom(const QFont& chosen);

}  // namespace qp
