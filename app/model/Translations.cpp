#include "app/model/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qp {

QString InstallTranslations(QCoreApplication& app, const QString& contentFolder, const QLocale& locale) {
  auto* own = new QTranslator(&app);
  if (contentFolder.isEmpty() ||
      !own->load(locale, QStringLiteral("quillpad"), QStringLiteral("_"), contentFolder + QStringLiteral("translations"))) {
    delete own;
    return {};
  }
  app.installTranslator(own);
  const QString language = own->language();
  auto* qt = new QTranslator(&app);
  if (qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(qt);
  else
    delete qt;
  return language;
}

}  // namespace qp
