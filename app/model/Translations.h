#pragma once
// Puts the program's texts into the desktop's language: Quillpad's own
// translations (translations/quillpad_<language>.qm in the content folder,
// built from app/translations/*.ts) and Qt's, for the texts of its
// standard dialogs and buttons (qt_<language>.qm where Qt keeps them).
//
// The language is the first of the locale's languages (LANGUAGE, then
// LC_ALL, LC_MESSAGES or LANG) that Quillpad has a translation for; Qt's
// translation and the help page follow the same choice, so a window never
// mixes two languages. Without one the program stays in English, its
// source language. Dates, times and numbers follow the locale on their own
// (QLocale); their order within a reminder's text comes with the
// translation.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace qp {

// Installs the translators on `app` (which owns them); returns the
// language chosen ("de", "pt_BR"...), or an empty text for English.
QString InstallTranslations(QCoreApplication& app, const QString& contentFolder, const QLocale& locale = QLocale());

// The first of `uiLanguages` (QLocale::uiLanguages(), "de-AT" or "de_AT")
// that `has` a translation, tried whole and then without its country and
// script ("de_AT", then "de"), as QTranslator looks for its files; an empty
// text when none has one, or when English, the source language, comes
// first.
QString FirstTranslatedLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& has);

}  // namespace qp
