#include "app/ui/Seams.h"

#include "app/model/ProgramFolder.h"
#include "app/model/Translations.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace qp {

namespace {

// The context of the texts said when the desktop has no program for a link
// or the help.
struct Links {
  Q_DECLARE_TR_FUNCTIONS(DesktopLinks)
};

}  // namespace

DesktopSound::DesktopSound(QString contentFolder, QString modulePath)
    : folder_(std::move(contentFolder)), module_path_(std::move(modulePath)) {}

DesktopSound::~DesktopSound() = default;

SoundPlayer* DesktopSound::player() {
  if (player_asked_) return player_.get();
  player_asked_ = true;
  // Loaded once and never unloaded: the player's sounds may still be
  // playing when the program ends.
  QLibrary module(module_path_);
  const auto make = reinterpret_cast<MakeSoundPlayerFunction>(module.resolve(kMakeSoundPlayerName));
  if (!make) {
    // An installation without its sound module still runs, silent.
    qWarning("Quillpad plays no sounds: %s", qPrintable(module.errorString()));
    return nullptr;
  }
  player_.reset(make());
  return player_.get();
}

void DesktopSound::play(const QString& fileName) {
  // A bare name is one of the sounds that came with the program; a user's
  // own choice (the reminder sound) is a full path.
  const QString path = QFileInfo(fileName).isAbsolute() ? fileName : SoundFileIn(folder_, fileName);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  if (SoundPlayer* sound = player()) sound->play(path);
}

// xdg-open finds the desktop's handler for a link, and tells whether it
// found one only by its exit status; some handlers keep it waiting until
// they end. So it runs in the background of a shell that reports its status
// if it ends within three seconds, and otherwise leaves it running on its
// own, never tied to this program.
const char kWatchedOpen[] =
    "\"$1\" \"$2\" </dev/null >/dev/null 2>&1 & pid=$!\n"
    "n=0\n"
    "while [ $n -lt 30 ]; do\n"
    "  kill -0 $pid 2>/dev/null || { wait $pid; exit $?; }\n"
    "  sleep 0.1; n=$((n + 1))\n"
    "done\n";

void DesktopShell::openUrl(const QUrl& url, std::function<void()> notFound) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgOpen.isEmpty()) {
    // Qt then looks for a browser itself, and says when it finds none.
    if (!QDesktopServices::openUrl(url)) notFound();
    return;
  }
  auto* process = new QProcess;
  QObject::connect(process, &QProcess::finished, process, [process, notFound](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) notFound();
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, notFound](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    notFound();
    process->deleteLater();
  });
  process->start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QString::fromLatin1(kWatchedOpen), QStringLiteral("sh"), xdgOpen,
                  url.toString(QUrl::FullyEncoded)});
}

void OpenOnDesktop(Shell& shell, Ask& ask, QWidget* parent, const QUrl& url, const QString& notFound,
                   const QString& copyButton, const QString& copyText) {
  QPointer<QWidget> from(parent);
  shell.openUrl(url, [&ask, from, notFound, copyButton, copyText] {
    if (ask.offerCopy(from, QStringLiteral("Quillpad"), notFound, copyButton))
      QApplication::clipboard()->setText(copyText);
  });
}

void OpenLink(Shell& shell, Ask& ask, QWidget* parent, const QUrl& url) {
  const QString link = url.scheme() == QLatin1String("mailto") ? url.path() : url.toString();
  OpenOnDesktop(shell, ask, parent, url,
                Links::tr("No program was found on this desktop to open %1.").arg(link),
                Links::tr("Copy Link"), link);
}

QUrl DesktopHelp::urlFor(const QString& contentFolder, int context, const QLocale& locale) {
  const QString folder = contentFolder + QStringLiteral("help/");
  const QString language = FirstTranslatedLanguage(locale.uiLanguages(), [&folder](const QString& language) {
    return QFileInfo::exists(folder + QStringLiteral("index.%1.html").arg(language));
  });
  QUrl url = QUrl::fromLocalFile(
      folder + (language.isEmpty() ? QStringLiteral("index.html") : QStringLiteral("index.%1.html").arg(language)));
  if (context > 0) url.setFragment(QStringLiteral("context-%1").arg(context));
  return url;
}

void DesktopHelp::show(int context) {
  if (folder_.isEmpty() || !QFileInfo::exists(folder_ + "help/index.html")) {
    ask_.information(nullptr, QStringLiteral("Quillpad"),
                     Links::tr("The help pages are not installed with this copy of Quillpad."));
    return;
  }
  const QUrl page = urlFor(folder_, context);
  OpenOnDesktop(shell_, ask_, nullptr, page,
                Links::tr("No browser was found on this desktop to show the help page %1.")
                    .arg(page.toLocalFile()),
                Links::tr("Copy Location"), page.toString());
}

void DesktopAsk::warning(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void DesktopAsk::notice(const QString& title, const QString& text) {
  if (!trayMessage || !trayMessage(title, text)) warning(nullptr, title, text);
}

void DesktopAsk::information(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

Ask::Answer DesktopAsk::question(QWidget* parent, const QString& title, const QString& text) {
  const auto b = QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return b == QMessageBox::Yes ? Answer::Yes : b == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool DesktopAsk::offerCopy(QWidget* parent, const QString& title, const QString& text, const QString& copyButton) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Close, parent);
  QPushButton* copy = box.addButton(copyButton, QMessageBox::AcceptRole);
  box.setDefaultButton(copy);
  box.exec();
  return box.clickedButton() == copy;
}

Ask::ExportChoice DesktopAsk::exportTarget(QWidget* parent) {
  ExportChoice choice;
  const QStringList formats = {tr("HTML"), tr("RTF"), tr("Plain text")};
  bool ok = false;
  const QString format = QInputDialog::getItem(parent, tr("Export Notes"), tr("Save each note as:"), formats, 0, false, &ok);
  if (!ok) return choice;
  choice.format = format == formats[1] ? ExportFormat::Rtf : format == formats[2] ? ExportFormat::Text : ExportFormat::Html;
  choice.folder = QFileDialog::getExistingDirectory(parent, tr("Export Notes to Folder"));
  return choice;
}

}  // namespace qp
