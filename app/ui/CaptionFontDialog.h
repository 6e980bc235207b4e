#pragma once
// The font dialog of a note's caption: a face and a size from 6 to 12
// points, nothing else, because that is all the note record keeps (face,
// size and colour; the colour has its own button). Qt's own font dialog
// offered bold, italic and larger sizes that were then silently dropped.
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontComboBox;
class QLabel;

namespace qp {

class CaptionFontDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kSmallest = 6;
  static constexpr int kLargest = 12;

  explicit CaptionFontDialog(const QFont& initial, QWidget* parent = nullptr);
  // The chosen face at the chosen size, without style.
  QFont chosenFont() const;

 private:
  void updateSample();

  QFontComboBox* face_;
  QComboBox* size_;
  QLabel* sample_;
};

}  // namespace qp
