// The program in the language of the desktop: the shipped translations
// (built from app/translations/*.ts) loaded for a locale, Qt's own with
// them, and what the user then meets: the first templates, the reminder
// types with the locale's dates.
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "app/model/ReminderTypeList.h"
#include "app/model/Translations.h"
#include "app/store/FirstStartTemplates.h"
#include "app/store/RtfPlainText.h"

namespace qp {
namespace {

// Removes the translators a test installed (each leaves on destruction).
void Uninstall() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }

TEST(Translations, TheLocalesLanguageGivesTextsDatesAndTemplates) {
  const QDate sunday(2026, 12, 13);
  const struct {
    const char* locale;
    const char* language;  // the one loaded; empty for English
    const char* plainNote;
    const char* toDoText;  // the To-Do List template's heading
    QStringList reminderTypes;
    const char* ctrl;      // Qt's own name of the key, from Qt's translation
  } cases[] = {
      {"de_DE", "de", "Einfache Notiz", "Zu erledigen, <DATE>",
       {"Sonntag, 13. Dezember 2026", "Jeden Tag", "Jeden Werktag (Mo–Fr)", "Jeden Sonntag", "Jeden Monat am 13.",
        "Jedes Jahr am 13. Dezember"},
       "Strg"},
      // A country without a file of its own takes its language's.
      {"de_AT", "de", "Einfache Notiz", "Zu erledigen, <DATE>", {}, "Strg"},
      {"ru_RU", "ru", "Простая заметка", "Сделать, <DATE>",
       {"воскресенье, 13 декабря 2026 г.", "Каждый день", "По будням", "Каждое воскресенье",
        "Каждый месяц 13-го числа", "Каждый год 13 декабря"},
       nullptr},
      {"pt_BR", "pt_BR", "Nota simples", "A fazer, <DATE>",
       {"domingo, 13 de dezembro de 2026", "Todos os dias", "Todos os dias úteis", "Todo domingo",
        "Todo mês no dia 13", "Todo ano em 13 de dezembro"},
       nullptr},
      {"zh_CN", "zh_CN", "普通便笺", "待办事项，<DATE>",
       {"2026年12月13日 星期日", "每天", "每个工作日", "每周日", "每月 13 日", "每年 12月13日"}, nullptr},
      // No translation: the program's own English, Qt's too.
      {"ja_JP", "", "Plain Note", "To do, <DATE>", {}, "Ctrl"},
      {"en_US", "", "Plain Note", "To do, <DATE>",
       {"Sunday, December 13, 2026", "Every Day", "Every Weekday", "Every Sunday", "Every Month on the 13th",
        "Every Year on December 13"},
       "Ctrl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(InstallTranslations(*QCoreApplication::instance(), QStringLiteral(QP_CONTENT_DIR), locale),
              QString::fromLatin1(c.language));
    const std::vector<TemplateContent> templates = FirstStartTemplates();
    EXPECT_EQ(templates[0].name, QString::fromUtf8(c.plainNote));
    EXPECT_TRUE(RtfPlainText(templates[1].rtf).startsWith(QString::fromUtf8(c.toDoText)))
        << RtfPlainText(templates[1].rtf).toStdString();
    if (!c.reminderTypes.isEmpty()) EXPECT_EQ(ReminderTypeTexts(sunday, locale), c.reminderTypes);
    if (c.ctrl) EXPECT_EQ(QCoreApplication::translate("QShortcut", "Ctrl"), QString::fromLatin1(c.ctrl));
    Uninstall();
  }
}

TEST(Translations, WithoutAContentFolderTheProgramStaysInEnglish) {
  EXPECT_EQ(InstallTranslations(*QCoreApplication::instance(), QString(), QLocale(QLocale::German)), QString());
  EXPECT_EQ(FirstStartTemplates()[0].name, "Plain Note");
  Uninstall();
}

}  // namespace
}  // namespace qp
