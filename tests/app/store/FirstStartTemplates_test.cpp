// The To-Do List template: a checklist in a new folder, and in a folder of
// an earlier version only where the user never changed the old one.
#include "app/store/FirstStartTemplates.h"

#include <gtest/gtest.h>

#include "app/store/RtfPlainText.h"
#include "tests/app/store_fixture.h"

namespace qp {
namespace {

const QString kOpenBox(QChar(0x2610));

// What earlier versions wrote as template 2.
TemplateContent EarlierToDoList() {
  // Its items are plain numbered lines ("1. <C>", "2. ", "3. ") with no box, so an upgraded
  // template shows up only through the box's escape.
  return {"To-Do List", 0x00CCFFCC, 2, 240, 260, "Sans Serif", 9, 0x00006400,
          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Sans Serif;}}\\f0\\fs20 {\\b To do, <DATE>}\\par\\par 1. "
          "<C>\\par 2. \\par 3. \\par}"};
}

class FirstStartTemplatesTest : public StoreTest {
 protected:
  // The folder as an earlier version left it, template 2 changed by `edit`.
  void EarlierFolder(const std::function<void(TemplateContent&)>& edit) {
    // Writes the edited template into a new folder and stops the store, so the next OpenStore
    // meets the folder as an earlier version left it.
    auto store = OpenStore();
    TemplateContent old = EarlierToDoList();
    edit(old);
    ASSERT_EQ(store->updateTemplate(2, old), StoreResult::Done);
    ASSERT_TRUE(store->shutDown({}));
  }
  // Opens a fresh store for each read, the one that finds the folder left by EarlierFolder.
  std::optional<TemplateContent> TemplateTwo() { return OpenStore()->readTemplate(2); }
};

TEST_F(FirstStartTemplatesTest, ANewFoldersToDoListStartsAsAChecklist) {
  auto store = OpenStore();
  std::optional<TemplateContent> todo = store->readTemplate(2);
  ASSERT_TRUE(todo);
  EXPECT_EQ(todo->name, "To-Do List");
  StoreResult result = StoreResult::Failed;
  const NoteRecord list = store->newNoteFromTemplate(2, 8, QSize(1000, 800), &result);
  ASSERT_EQ(result, StoreResult::Done);
  const QStringList lines = RtfPlainText(list.rtf).split('\n');
  // At least five lines keep lines[4] in range.
  ASSERT_GE(lines.size(), 5);
  EXPECT_TRUE(lines[2].startsWith(kOpenBox + " ")) << lines.join('|').toStdString();
  EXPECT_TRUE(lines[4].startsWith(kOpenBox + " "));
}

TEST_F(FirstStartTemplatesTest, AnEarlierFoldersToDoListIsUpgradedOnlyWhenNobodyChangedIt) {
  const struct {
    const char* change;
    std::function<void(TemplateContent&)> edit;
    bool upgraded;
  } cases[] = {
      {"as it came", [](TemplateContent&) {}, true},
      {"renamed", [](TemplateContent& t) { t.name = "Shopping"; }, false},
      {"recoloured", [](TemplateContent& t) { t.color = 0x00FFFFFF; }, false},
      {"text changed", [](TemplateContent& t) { t.rtf.replace("3. ", "3. milk"); }, false},
  };
  // Every case reuses one folder; EarlierFolder first overwrites template 2, so no case sees the
  // previous case's result.
  for (const auto& c : cases) {
    EarlierFolder(c.edit);
    const std::optional<TemplateContent> two = TemplateTwo();
    ASSERT_TRUE(two) << c.change;
    EXPECT_EQ(two->rtf.contains("\\u9744?"), c.upgraded) << c.change;
    TemplateContent expected = EarlierToDoList();
    c.edit(expected);
    // A changed template must come back byte for byte as it was written, so nothing is rewritten.
    if (!c.upgraded) EXPECT_EQ(two->rtf, expected.rtf) << c.change;
  }
}

}  // namespace
}  // namespace qp
