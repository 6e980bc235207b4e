#pragma once
// Puts the program's texts into the desktop's language: Quillpad's own
// translations (translations/quillpad_<language>.qm in the content folder,
// built from app/translations/*.ts) and Qt's, for the texts of its
// standard dialogs and buttons (qt_<language>.qm where Qt keeps them).
//
// The language is the first of the locale's languages (LANGUAGE, then
// LC_ALL, LC_MESSAGES or LANG) that Quillpad has a translation for; Qt's
// translation follows the same choice, so a window never mixes two
// languages. Without one the program stays in English, its source
// language. Dates, times and numbers follow the locale on their own
// (QLocale); their order within a reminder's text comes with the
// translation.
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace qp {

// Installs the translators on `app` (which owns them); returns the
// language chosen ("de", "pt_BR"...), or an empty text for English.
QString InstallTranslations(QCoreApplication& app, const QString& contentFolder, const QLocale& locale = QLocale());

}  // namespace qp
