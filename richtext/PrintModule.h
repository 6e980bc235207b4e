// What RichEdit asks of the print module (quillpad-print.so, richtext/print/):
// Qt PrintSupport is loaded only when a note is first printed or previewed,
// so a start never loads it. The entries are resolved by name.
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

namespace qp {

// Prints the document on `printer` under the job name.
using PrintToFunction = void (*)(const QTextDocument* document, const QString& jobName, QPrinter* printer);
inline constexpr char kPrintToName[] = "QuillpadPrintTo";
// Asks for a printer with Qt's dialog (which also offers "Print to File
// (PDF)") and prints there; false when the dialog was cancelled.
using PrintWithDialogFunction = bool (*)(const QTextDocument* document, const QString& jobName, QWidget* parent);
inline constexpr char kPrintWithDialogName[] = "QuillpadPrintWithDialog";
// Shows Qt's print preview of the document, from which it can be printed.
using PrintPreviewFunction = void (*)(const QTextDocument* document, const QString& jobName, QWidget* parent);
inline constexpr char kPrintPreviewName[] = "QuillpadPrintPreview";

}  // namespace qp
