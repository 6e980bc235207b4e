// The print module: the one user of Qt PrintSupport (PrintModule.h).
#include <QObject>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "richtext/PrintModule.h"

// The entry points are exported with C linkage, so they can be found by their plain names. The
// static_asserts below check that their types match PrintModule.h's function types.
extern "C" Q_DECL_EXPORT void QuillpadPrintTo(const QTextDocument* document, const QString& jobName,
                                              QPrinter* printer) {
  printer->setDocName(jobName);
  document->print(printer);
}

extern "C" Q_DECL_EXPORT bool QuillpadPrintWithDialog(const QTextDocument* document, const QString& jobName,
                                                      QWidget* parent) {
  QPrinter printer;
  printer.setDocName(jobName);
  QPrintDialog dialog(&printer, parent);
  // If the dialog is cancelled, nothing is printed and false is returned.
  if (dialog.exec() != QDialog::Accepted) return false;
  QuillpadPrintTo(document, jobName, &printer);
  return true;
}

extern "C" Q_DECL_EXPORT void QuillpadPrintPreview(const QTextDocument* document, const QString& jobName,
                                                   QWidget* parent) {
  QPrinter printer;
  printer.setDocName(jobName);
  QPrintPreviewDialog dialog(&printer, parent);
  // The preview asks for a repaint whenever its settings change, and each repaint prints the whole
  // document again into the preview's printer. The captured document pointer is used only while
  // the modal exec() runs.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [document, jobName](QPrinter* target) { QuillpadPrintTo(document, jobName, target); });
  dialog.exec();
}

// Pins each entry's type to PrintModule.h's.
static_assert(std::is_same_v<decltype(&QuillpadPrintTo), qp::PrintToFunction>);
static_assert(std::is_same_v<decltype(&QuillpadPrintWithDialog), qp::PrintWithDialogFunction>);
static_assert(std::is_same_v<decltype(&QuillpadPrintPreview), qp::PrintPreviewFunction>);
