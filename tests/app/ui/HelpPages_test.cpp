// The help page in the user's language: the page a help button opens for a
// locale, with the window's anchor, falling back to the English page; and
// the translated pages kept in step with the English one, so a section
// added to it fails here until every translation has it too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "app/model/Translations.h"
#include "app/ui/Config.h"
#include "app/ui/Note1.h"
#include "app/ui/NoteProps.h"
#include "app/ui/NotesAlarms.h"
#include "app/ui/Seams.h"
#include "app/ui/TemplateDialog.h"

namespace qp {
namespace {

TEST(HelpPages, TheFirstLanguageWithAPageIsChosenAndTheAnchorKept) {
  QTemporaryDir content;
  ASSERT_TRUE(content.isValid());
  const QString folder = content.path() + "/";
  ASSERT_TRUE(QDir(folder).mkpath("help"));
  const auto write = [&](const char* name) {
    QFile file(folder + "help/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  };
  write("index.html");
  const struct {
    const char* locale;
    const char* page;            // with index.de.html and index.ru.html installed
    const char* pageWithoutOwn;  // with only the English page
  } cases[] = {
      {"de_DE", "index.de.html", "index.html"},
      {"de_AT", "index.de.html", "index.html"},  // no page of its own: its language's
      {"ru_RU", "index.ru.html", "index.html"},
      {"fr_FR", "index.html", "index.html"},  // a translated program, no translated page
      {"C", "index.html", "index.html"},
      {"en_GB", "index.html", "index.html"},
  };
  for (const bool translated : {false, true}) {
    if (translated) {
      write("index.de.html");
      write("index.ru.html");
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.locale) + (translated ? " with" : " without") + " the translated pages");
      const QLocale locale(QString::fromLatin1(c.locale));
      const QString page = folder + "help/" + (translated ? c.page : c.pageWithoutOwn);
      const QUrl atWindow = DesktopHelp::urlFor(folder, 1010, locale);
      EXPECT_EQ(atWindow.toLocalFile(), page);
      EXPECT_EQ(atWindow.fragment(), "context-1010");
      const QUrl contents = DesktopHelp::urlFor(folder, 0, locale);
      EXPECT_EQ(contents.toLocalFile(), page);
      EXPECT_FALSE(contents.hasFragment());
    }
  }
}

// The desktop's list of languages in order (LANGUAGE=...), as the program's
// texts and the help page both take it.
TEST(HelpPages, TheLanguageListIsReadInOrder) {
  const auto has = [](const QString& language) {
    return language == "de" || language == "ru" || language == "pt_BR" || language == "zh_CN";
  };
  const struct {
    QStringList uiLanguages;
    const char* chosen;
  } cases[] = {
      {{"de-AT"}, "de"},
      {{"fr-FR", "ru-RU", "de-DE"}, "ru"},  // the first with a translation
      {{"en-US", "de-DE"}, ""},             // English first: the source language
      {{"pt-BR"}, "pt_BR"},
      {{"pt-PT"}, ""},  // another country's Portuguese has no translation
      {{"zh-Hans-CN", "zh-CN"}, "zh_CN"},
      {{"C"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uiLanguages.join(',').toStdString());
    EXPECT_EQ(FirstTranslatedLanguage(c.uiLanguages, has), QString::fromLatin1(c.chosen));
  }
}

// What a translation must keep exactly as the English page has it, so that
// it reads and looks the same.
struct PageShape {
  QString lang;
  bool utf8 = false;
  std::set<std::string> anchors;    // every id and name
  std::set<std::string> links;      // every href
  std::vector<std::string> blocks;  // headings, paragraphs, lists, tables, in order, with their class
  std::string style;                // the page's own style sheet
};

PageShape ShapeOf(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QString html = QString::fromUtf8(file.readAll());
  PageShape shape;
  static const QRegularExpression style("<style>(.*)</style>", QRegularExpression::DotMatchesEverythingOption);
  shape.style = style.match(html).captured(1).toStdString();
  static const QRegularExpression tag(R"(<(/?)([a-zA-Z0-9]+)([^>]*)>)");
  static const QRegularExpression attribute(R"re(([a-zA-Z-]+)="([^"]*)")re");
  static const QRegularExpression block("^(html|h[1-6]|p|ul|ol|li|table|tr|th|td|div|pre)$");
  for (auto tags = tag.globalMatch(html); tags.hasNext();) {
    const auto t = tags.next();
    const QString name = t.captured(2).toLower();
    QString cls;
    for (auto attributes = attribute.globalMatch(t.captured(3)); attributes.hasNext();) {
      const auto a = attributes.next();
      const QString key = a.captured(1).toLower();
      if (key == "id" || key == "name") shape.anchors.insert(a.captured(2).toStdString());
      if (key == "href") shape.links.insert(a.captured(2).toStdString());
      if (key == "class") cls = a.captured(2);
      if (name == "html" && key == "lang") shape.lang = a.captured(2);
      if (name == "meta" && key == "charset") shape.utf8 = a.captured(2).toLower() == "utf-8";
    }
    if (block.match(name).hasMatch())
      shape.blocks.push_back((t.captured(1) + name + (cls.isEmpty() ? "" : "." + cls)).toStdString());
  }
  return shape;
}

TEST(HelpPages, EachTranslationHasTheEnglishPagesAnchorsLinksStructureAndStyle) {
  const QDir help(QStringLiteral(QP_HELP_SOURCE_DIR));
  const PageShape english = ShapeOf(help.filePath("index.html"));
  ASSERT_FALSE(english.anchors.empty());
  ASSERT_FALSE(english.style.empty());
  EXPECT_EQ(english.lang, "en");
  // Each window's help button lands on a section of the page.
  for (int context : {TFrmNote::kHelpContext, TFrmNoteProps::kHelpContext, TFrmMaintainNotes::kHelpContext,
                      TFrmConfig::kHelpContext, TFrmTemplate::kHelpContext})
    EXPECT_TRUE(english.anchors.count("context-" + std::to_string(context))) << context;
  const QStringList translations = help.entryList({"index.*.html"}, QDir::Files);
  EXPECT_TRUE(translations.contains("index.de.html"));
  EXPECT_TRUE(translations.contains("index.ru.html"));
  for (const QString& name : translations) {
    SCOPED_TRACE(name.toStdString());
    const PageShape page = ShapeOf(help.filePath(name));
    EXPECT_EQ(page.lang, name.section('.', 1, 1).replace('_', '-'));
    EXPECT_TRUE(page.utf8);
    EXPECT_EQ(page.anchors, english.anchors);
    EXPECT_EQ(page.links, english.links);
    EXPECT_EQ(page.blocks, english.blocks);
    EXPECT_EQ(page.style, english.style);
  }
}

}  // namespace
}  // namespace qp
