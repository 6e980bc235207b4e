/*
 * Chooses the interface language from the locale's list by the files in the content folder, then
 * installs Quillpad's translator and, when Qt has one for that language, Qt's.
 */
#include "app/model/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace qp {

QString FirstTranslatedLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& has) {
  for (const QString& uiLanguage : uiLanguages) {
    QStringList names{QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'))};
    // A mixed-case name is tried in lower case too: "pt_BR", then "pt_br".
    if (names[0] != names[0].toLower()) names << names[0].toLower();
    for (QString name : names) {
      for (;;) {
        // English ends the search, so a later language in the list is never taken.
        if (name == QLatin1String("en")) return {};
        if (has(name)) return name;
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        // No underscore left (-1), or one at the start, ends the trimming of this name.
        if (cut <= 0) break;
        name.truncate(cut);
      }
    }
  }
  return {};
}

QString InstallTranslations(QCoreApplication& app, const QString& contentFolder, const QLocale& locale) {
  if (contentFolder.isEmpty()) return {};
  const QString folder = contentFolder + QStringLiteral("translations/");
  const QString chosen = FirstTranslatedLanguage(locale.uiLanguages(), [&folder](const QString& language) {
    return QFileInfo::exists(folder + QStringLiteral("quillpad_%1.qm").arg(language));
  });
  auto* own = new QTranslator(&app);
  if (chosen.isEmpty() || !own->load(QStringLiteral("quillpad_%1.qm").arg(chosen), folder)) {
    delete own;
    return {};
  }
  app.installTranslator(own);
  // Qt's translation and the result follow the language the loaded file reports.
  const QString language = own->language();
  auto* qt = new QTranslator(&app);
  if (qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(qt);
  else
    delete qt;
  return language;
}

}  // namespace qp
